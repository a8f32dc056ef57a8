#pragma once

#include "kit/Factories.h"
#include "kit/Screen.h"

namespace tovaline {

/// What the five activities share: the start gate, the two top buttons and the ways out.
class Activity : public Screen {
protected:
    /// How long a tapped top button takes to dip. It always takes 0.5 s to come back.
    static constexpr float kQuickDip = 0.2f;
    static constexpr float kSlowDip = 0.5f;

    // Where the top buttons stand, before the tall layout raises them.
    static constexpr Vec2 kHomeButtonPosition{62, 969};
    static constexpr Vec2 kNextButtonPosition{700, 969};

    void addHomeButton(Vec2 position, int z);
    void addNextButton(Vec2 position, int z);
    void setTopButtonsVisible(bool visible);

    /// For its first five seconds an activity ignores new touches while the girl says hello.
    void closeStartGate();
    bool isStartGateClosed() const { return background->isRunningAction(); }

    /// The home button's work: the tap sound, the dip and the fade to the level screen. Effects that
    /// should end with it are for the caller to stop first.
    void goHome(float dipSeconds);
    /// The next button's work: effects and input stop, then as `goHome`, but on to the given activity.
    void goNext(Destination nextActivity, float dipSeconds);
    /// The back key leaves for the level screen; other keys do nothing.
    void onKeyReleased(int keyCode) override;

    Sprite* background = nullptr;
    Sprite* homeButton = nullptr;
    Sprite* nextActivityButton = nullptr;  // the dress-up has none

private:
    void leaveBy(Sprite* button, Destination destination, float dipSeconds);
};

}  // namespace tovaline
