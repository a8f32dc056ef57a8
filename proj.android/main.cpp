// What a Java host finds in the library: the entry, and the native methods of its bridge class.
#include "bridge/demoClass.h"
#include "core/Log.h"
#include "jni/Entry.h"
#include "jni/JavaHost.h"
#include "shell/ShellApplication.h"

using namespace tovaline;

void stagekit::jni::nativeEntry(JNIEnv* /*environment*/) {
    logTagged("main", "nativeEntry");
    new ShellApplication;  // It makes itself known to the stage, and lives as long as the process.
}

extern "C" {

JNIEXPORT void Java_com_quenfold_stagekit_jni_AndroidJNI_ScaleMyView(JNIEnv* environment, jobject,
                                                                     jstring percent) {
    const std::optional<std::string> text = stagekit::jni::textOf(environment, percent);
    hostCallbacks::ScaleMyView(text ? text->c_str() : nullptr);
}

JNIEXPORT void Java_com_quenfold_stagekit_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jobject) {
    hostCallbacks::isAdColonyAdAvailable();
}

JNIEXPORT void Java_com_quenfold_stagekit_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*, jobject) {
    hostCallbacks::AdColonyVideoShown();
}

JNIEXPORT void Java_com_quenfold_stagekit_jni_AndroidJNI_saveShareCallback(JNIEnv*, jobject) {
    hostCallbacks::saveShareCallback();
}

}  // extern "C"
