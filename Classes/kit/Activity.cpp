/*
 * Gives the activities their start gate, their top buttons and their ways out to another screen.
 * Both buttons leave through leaveBy, which plays the tap, dips the button and starts the fade;
 * the back key shuts the screen down and fades without a button.
 */
#include "kit/Activity.h"

#include "kit/Builders.h"
#include "kit/Sounds.h"

namespace tovaline {
namespace {

constexpr float kStartGateSeconds = 5;
constexpr float kRiseSeconds = 0.5f;

}  // namespace

void Activity::addHomeButton(Vec2 position, int z) {
    homeButton = createSprite(this, "Setting_2_11.png", position, z);
}

void Activity::addNextButton(Vec2 position, int z) {
    nextActivityButton = createSprite(this, "Setting_next.png", position, z);
}

void Activity::setTopButtonsVisible(bool visible) {
    homeButton->setVisible(visible);
    if (nextActivityButton) nextActivityButton->setVisible(visible);
}

// The gate is a bare delay on the background, and isStartGateClosed asks whether the background
// runs an action. Other actions are stopped first, since they could keep the gate closed for
// longer.
void Activity::closeStartGate() {
    background->stopAllActions();
    background->run(delay(kStartGateSeconds));
}

void Activity::goHome(float dipSeconds) {
    leaveBy(homeButton, Destination::Levels, dipSeconds);
}

void Activity::goNext(Destination nextActivity, float dipSeconds) {
    audio().stopAllEffects();
    Touch_Disable();
    leaveBy(nextActivityButton, nextActivity, dipSeconds);
}

void Activity::leaveBy(Sprite* button, Destination destination, float dipSeconds) {
    TapSound();
    button->run(sequence(scaleTo(dipSeconds, 0.9f * POSSCALE), scaleTo(kRiseSeconds, POSSCALE)));
    stage().roundFadeTo(makeScene(destination), kFadeSeconds);
}

void Activity::onKeyReleased(int keyCode) {
    if (keyCode != kBackKey) return;
    shutDown();
    stage().roundFadeTo(makeScene(Destination::Levels), kFadeSeconds);
}

}  // namespace tovaline
