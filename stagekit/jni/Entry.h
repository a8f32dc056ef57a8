#pragma once

#include <jni.h>

namespace stagekit::jni {

/// The game defines this. It is called once, when a Java host loads the library, and makes the `App`.
void nativeEntry(JNIEnv* environment);

}  // namespace stagekit::jni
