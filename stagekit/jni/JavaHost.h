#pragma once

#include <jni.h>

#include <optional>

#include "services/Host.h"

namespace stagekit::jni {

/// The host app's Java side, for the thread that `environment` belongs to. No call leaves a local
/// reference or a Java exception behind.
class JavaHost final : public Host {
public:
    explicit JavaHost(JNIEnv* environment) : environment_(environment) {}

    bool call(const HostMethod& method, const std::vector<HostArgument>& arguments) override;
    bool callOnResult(const HostMethod& getter, const HostMethod& method) override;
    void showMessage(const std::string& text, const std::string& title) override;

private:
    JNIEnv* environment_;
};

/// The text of a Java string; nothing for null.
std::optional<std::string> textOf(JNIEnv* environment, jstring text);

}  // namespace stagekit::jni
