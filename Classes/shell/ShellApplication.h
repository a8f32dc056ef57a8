#pragma once

#include "bridge/Application.h"

namespace tovaline {

/// Starts the game, and silences it while it is in the background.
class ShellApplication final : public Application {
public:
    ShellApplication();

    stagekit::ContextAttributes contextAttributes() const override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    int getCurrentLanguageID() const override;
};

}  // namespace tovaline
