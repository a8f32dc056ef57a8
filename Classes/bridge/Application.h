#pragma once

#include "scene/App.h"

namespace tovaline {

/// The stage's application, with the two operations that this game adds to it.
class Application : public stagekit::App {
public:
    static Application& instance() { return static_cast<Application&>(*current()); }

    /// The language id of the device's language.
    virtual int getCurrentLanguageID() const = 0;
    virtual void ShowFullScreenAd();
};

}  // namespace tovaline
