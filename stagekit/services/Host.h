#pragma once

#include <string>
#include <variant>
#include <vector>

namespace stagekit {

/// A method of the program around the game, named as JNI names it.
struct HostMethod {
    std::string classPath;
    std::string name;
    std::string signature;
};

using HostArgument = std::variant<bool, int, std::string>;

/// The program around the game. Calls are fire-and-forget: all that comes back is whether the method exists.
class Host {
public:
    virtual ~Host() = default;

    /// Calls a static method and drops its result.
    virtual bool call(const HostMethod& method, const std::vector<HostArgument>& arguments) = 0;

    /// Calls the static `getter`, then the instance method `method` on the object that it returned.
    virtual bool callOnResult(const HostMethod& getter, const HostMethod& method) {
        return call(getter, {}) && call(method, {});
    }

    virtual void showMessage(const std::string& text, const std::string& title) = 0;
};

}  // namespace stagekit
