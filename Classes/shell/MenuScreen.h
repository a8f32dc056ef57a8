#pragma once

#include "kit/ParticleSetup.h"
#include "kit/Screen.h"
#include "shell/LanguageSelection.h"

namespace tovaline {

/// What the title screen and the level screen share: their start, their buttons' manners and the
/// language pop-up.
class MenuScreen : public Screen {
protected:
    /// Input, music and the host's promotions all begin this long after the screen opens.
    static constexpr float kStartDelay = 1;

    /// Tells the host which screen this is, and has it put its promotions away.
    static void announce(const char* screenName);
    /// The last step of the set-up: the tall layout, the touches and, later, the keys.
    void finishSetUp();

    /// An idle button rocks now and then, each at a rhythm of its own.
    static void wiggle(Sprite* button);
    static Ref<Action> dip(float restingScale, float dippedScale);
    /// A button takes no tap while it dips.
    bool isTouchingRestingButton(const Sprite* button) const {
        return isTouching(button) && button->scaleX() == POSX;
    }

    LanguageSelection* openLanguagePopup();
    /// False when none is open.
    bool closeLanguagePopup();

    void onTouchesEnded(const Touch& /*touch*/) override { logTouchPoint(); }

    ParticleSetup* particleSetup = nullptr;
    Sprite* background = nullptr;
    Sprite* languageButton = nullptr;
};

}  // namespace tovaline
