/*
 * Calls Java methods that are named by class path, name and signature. Each call looks its method
 * up afresh, packs the arguments into JNI values, and clears any exception before returning,
 * because hardly any JNI function may be called while one is pending. A missing class or method is
 * reported as false, whereas an exception thrown by the method itself is only logged.
 */
#include "jni/JavaHost.h"

#include <memory>

#include "core/Log.h"

namespace stagekit::jni {
namespace {

struct DeleteLocal {
    JNIEnv* environment;
    void operator()(jobject reference) const { environment->DeleteLocalRef(reference); }
};

// A local reference otherwise lasts until the native method returns to Java, and the JVM promises
// room for only a few of them.
template <class Reference>
using Local = std::unique_ptr<std::remove_pointer_t<Reference>, DeleteLocal>;

bool clearException(JNIEnv* environment) {
    const bool wasThrown = environment->ExceptionCheck();
    environment->ExceptionClear();
    return wasThrown;
}

/// A method that has been looked up, and the reference to its class that must last as long.
class Method {
public:
    using Lookup = jmethodID (JNIEnv::*)(jclass, const char*, const char*);

    Method(JNIEnv* environment, const HostMethod& method, Lookup lookUp)
        : environment_(environment),
          method_(method),
          owner_(environment->FindClass(method.classPath.c_str()), {environment}) {
        // A failed lookup returns null and throws. Without the class there is nothing to search,
        // and the exception is then still pending, so the second lookup is skipped.
        if (owner_) id_ = (environment->*lookUp)(owner_.get(), method.name.c_str(), method.signature.c_str());
        clearException(environment);
    }

    bool exists() const { return id_ != nullptr; }

    /// The result is null when the method returns none.
    Local<jobject> callStatic(const jvalue* arguments) const {
        Local<jobject> result(nullptr, {environment_});
        // The return type follows the closing parenthesis, so "(I)V" returns nothing. Other
        // signatures are called as returning an object.
        if (method_.signature.ends_with(")V")) {
            environment_->CallStaticVoidMethodA(owner_.get(), id_, arguments);
        } else {
            result.reset(environment_->CallStaticObjectMethodA(owner_.get(), id_, arguments));
        }
        settle();
        return result;
    }

    // The method must take no arguments and return nothing.
    void callOn(jobject object) const {
        environment_->CallVoidMethod(object, id_);
        settle();
    }

private:
    void settle() const {
        if (clearException(environment_))
            logWarning("the host's %s threw an exception", method_.name.c_str());
    }

    JNIEnv* environment_;
    const HostMethod& method_;
    Local<jclass> owner_;
    jmethodID id_ = nullptr;
};

}  // namespace

// True means that the method was found and called, even if it threw.
bool JavaHost::call(const HostMethod& method, const std::vector<HostArgument>& arguments) {
    const Method target(environment_, method, &JNIEnv::GetStaticMethodID);
    if (!target.exists()) return false;

    std::vector<jvalue> values;
    // The values hold bare references, so these owners must last until the call is over.
    std::vector<Local<jstring>> strings;
    for (const HostArgument& argument : arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) {
            strings.emplace_back(environment_->NewStringUTF(text->c_str()), DeleteLocal{environment_});
            if (clearException(environment_)) return false;
            values.push_back({.l = strings.back().get()});
        } else if (const auto* number = std::get_if<int>(&argument)) {
            values.push_back({.i = *number});
        } else {
            values.push_back({.z = std::get<bool>(argument)});
        }
    }
    target.callStatic(values.data());
    return true;
}

// The getter takes no arguments. If it returns null or throws, there is no object to call, and the
// result is false.
bool JavaHost::callOnResult(const HostMethod& getter, const HostMethod& method) {
    const Method source(environment_, getter, &JNIEnv::GetStaticMethodID);
    if (!source.exists()) return false;
    const Local<jobject> object = source.callStatic(nullptr);
    const Method target(environment_, method, &JNIEnv::GetMethodID);
    if (!object || !target.exists()) return false;
    target.callOn(object.get());
    return true;
}

void JavaHost::showMessage(const std::string& text, const std::string& title) {
    call({"org/stagekit/lib/StagekitActivity", "showMessage", "(Ljava/lang/String;Ljava/lang/String;)V"},
         {text, title});
}

// Copies the characters, since they belong to the JVM and must be released. A failure to get them
// also gives nothing.
std::optional<std::string> textOf(JNIEnv* environment, jstring text) {
    const char* characters = text ? environment->GetStringUTFChars(text, nullptr) : nullptr;
    if (!characters) return {};
    std::string copy = characters;
    environment->ReleaseStringUTFChars(text, characters);
    return copy;
}

}  // namespace stagekit::jni
