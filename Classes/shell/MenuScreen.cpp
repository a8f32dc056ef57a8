/*
 * Supplies the common start, button movements and language pop-up of the two menu screens. A
 * screen calls `announce` first and `finishSetUp` last, once its `background` exists.
 */
#include "shell/MenuScreen.h"

#include "bridge/GoogleAnalytics.h"
#include "bridge/demoClass.h"
#include "kit/Sounds.h"

namespace tovaline {
namespace {

constexpr int kPopupZ = 5465654;
constexpr int kPopupTag = 6470;

}  // namespace

void MenuScreen::announce(const char* screenName) {
    GoogleAnalytics::sendScreen(screenName);
    demoClass::ZYRPromotion_ShowHomeScreenPopup(false);
    demoClass::ZYRPromotion_HideMoreButton();
}

void MenuScreen::finishSetUp() {
    if (isIphone5) {
        setScaleY(0.85f);
        // The backdrop shrinks with the screen, so it is stretched to make up for it: 0.85 times
        // 1.25 is 1.0625, a little more than full height.
        background->setScaleY(1.25f);
    }
    after(kStartDelay, &MenuScreen::EnabledKeyBack);
    claimTouches();
}

void MenuScreen::wiggle(Sprite* button) {
    // Drawn once for each button, from 1 up to just under 2 seconds, so buttons drift out of step.
    // Rocking leaves the scale alone and so does not disturb `isTouchingRestingButton`.
    const float rest = 1 + chance().fractionBelowOne();
    button->run(forever(sequence(rotateTo(0.8f, -5), rotateTo(0.8f, 5), rotateTo(0.8f, 0), delay(rest))));
}

Ref<Action> MenuScreen::dip(float restingScale, float dippedScale) {
    return sequence(scaleTo(0.2f, dippedScale * POSSCALE), scaleTo(0.2f, restingScale * POSSCALE));
}

LanguageSelection* MenuScreen::openLanguagePopup() {
    TapSound();
    return addChild(LanguageSelection::create(), kPopupZ, kPopupTag);
}

bool MenuScreen::closeLanguagePopup() {
    // Looked up by tag, so this works whichever screen opened the pop-up and needs no pointer to
    // it.
    Node* popup = childWithTag(kPopupTag);
    if (!popup) return false;
    popup->removeFromParent();
    demoClass::ZYRPromotion_ShowMoreButton();
    return true;
}

}  // namespace tovaline
