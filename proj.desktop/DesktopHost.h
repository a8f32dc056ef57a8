#pragma once

#include "services/Files.h"
#include "services/Host.h"

namespace tovaline {

/// The desktop in the place of a phone app. It closes the game on the back key and shows a shared
/// picture; it has no ads, no promotions and no analytics, and sends nothing anywhere.
class DesktopHost final : public stagekit::Host {
public:
    explicit DesktopHost(const stagekit::Files& files) : files_(files) {}

    bool call(const stagekit::HostMethod& method,
              const std::vector<stagekit::HostArgument>& arguments) override;
    void showMessage(const std::string& text, const std::string& title) override;

private:
    void share(const std::string& pictureName) const;

    const stagekit::Files& files_;
};

}  // namespace tovaline
