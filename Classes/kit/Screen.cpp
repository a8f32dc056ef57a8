/*
 * Routes input to a screen's virtual handlers and switches input off around pauses and on leaving.
 */
#include "kit/Screen.h"

#include "bridge/demoClass.h"
#include "core/Log.h"

namespace tovaline {

void Screen::SettouchEnableWithDuration(float seconds) {
    Touch_Disable();
    after(seconds, &Screen::Touch_Enable);
}

void Screen::EnabledKeyBack() {
    listenToKeys([this](int keyCode) { onKeyReleased(keyCode); });
}

void Screen::claimTouches() {
    // Calling through the member pointer still dispatches virtually, so a derived screen's
    // override runs.
    const auto through = [this](void (Screen::*handler)(const Touch&)) {
        return [this, handler](const Touch& touch) {
            touchPoint = fromWindow(touch.location);
            (this->*handler)(touch);
            // True claims the touch, whatever the handler did with it.
            return true;
        };
    };
    listenToTouches({.began = through(&Screen::onTouchesBegan),
                     .moved = through(&Screen::onTouchesMoved),
                     .ended = through(&Screen::onTouchesEnded)});
}

void Screen::logTouchPoint() const {
    logDebug("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
}

void Screen::shutDown() {
    demoClass::ZYRPromotion_HideMoreButton();
    Touch_Disable();
    // This also drops a pending `Touch_Enable` from a touch pause, which would otherwise switch
    // input on again.
    cancelAllTimers();
    stopAllActions();
    audio().stopAllEffects();
}

}  // namespace tovaline
