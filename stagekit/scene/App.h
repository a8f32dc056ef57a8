#pragma once

#include "services/Canvas.h"

namespace stagekit {

/// The game, as the stage sees it. There is one in a process; making it is what makes it known.
class App {
public:
    App() { current_ = this; }
    virtual ~App() { current_ = nullptr; }
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App* current() { return current_; }

    /// Asked before the window is made.
    virtual ContextAttributes contextAttributes() const = 0;
    /// Prepares the game and runs its first scene.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;

private:
    static inline App* current_ = nullptr;
};

}  // namespace stagekit
