/*
 * Runs short scale and move actions on nodes. Apart from the delayed ScaleInOutEffect and
 * SimpleJelly, the scaling effects aim at multiples of the layout factors, whatever scale the node
 * had before. The ScaleInOutEffect family tags its actions with kPulseTag, which lets the delayed
 * form recognise a running pulse.
 */
#include "kit/Effects.h"

#include <limits>

#include "kit/Layout.h"
#include "motion/Actions.h"

namespace tovaline {
namespace {

Ref<Action> pulse(float secondsEachWay) {
    return sequence(scaleTo(secondsEachWay, 1.1f * POSSCALE), scaleTo(secondsEachWay, POSSCALE));
}

Ref<Action> stretchTo(float seconds, float width, float height) {
    return scaleTo(seconds, width * POSX, height * POSY);
}

}  // namespace

void ScaleInOutEffectOnce(Node* node) {
    node->run(tagged(kPulseTag, pulse(0.2f)));
}

void ScaleInOutEffect(Node* node) {
    node->run(tagged(kPulseTag, forever(pulse(0.5f))));
}

void ScaleInOutEffect(Node* node, float delaySeconds) {
    // The resting scale is read from the node, so a second start in mid-beat would take the
    // swollen size for rest and let the node grow.
    if (node->isRunningActionTagged(kPulseTag)) return;
    const auto [x, y] = node->scale();
    const auto beat = sequence(scaleTo(0.5f, x + 0.1f, y + 0.1f), scaleTo(0.5f, x, y));
    // At one second a beat, this count lasts over a hundred years.
    node->run(tagged(kPulseTag,
                     sequence(delay(delaySeconds), repeat(beat, std::numeric_limits<std::uint32_t>::max()))));
}

void TapEffect(Node* node) {
    node->run(easeBackOut(pulse(0.2f)));
}

void MoveToPositionEffect(Node* node, Vec2 point, float delaySeconds) {
    node->run(sequence(delay(delaySeconds), easeBackOut(moveTo(1, point))));
}

void ToolBackToPositionEffect(Node* tool, Node* icon, Vec2 point, float delaySeconds) {
    const auto wayBack =
        sequence(delay(delaySeconds), easeSineOut(moveTo(1, point)), place({200000, 200000}));
    tool->run(wayBack);
    // The icon waits out the whole way back: with a delay of 0.5 s and the glide of 1 s it shows
    // after 1.5 s, as the tool is placed far outside the window.
    icon->run(sequence(delay(static_cast<float>(wayBack->duration())), show()));
}

void MyEffect::ShakingJelly(Sprite* sprite, float stepSeconds, float delaySeconds) {
    sprite->run(sequence(delay(delaySeconds), scaleTo(stepSeconds, 1.2f * POSSCALE),
                         stretchTo(stepSeconds, 1, 1.2f), stretchTo(stepSeconds, 1.2f, 1),
                         stretchTo(stepSeconds, 1, 1.2f), stretchTo(stepSeconds, 1, 0.85f)));
}

void MyEffect::BouncingJelly(Sprite* sprite, float stepSeconds, float delaySeconds) {
    sprite->run(sequence(delay(delaySeconds), stretchTo(stepSeconds, 1.2f, 0.9f),
                         stretchTo(stepSeconds, 0.85f, 1), jumpBy(2 * stepSeconds, {}, 25 * POSY, 1),
                         stretchTo(stepSeconds, 1, 1)));
}

// The squash runs first although its time is the second parameter.
void MyEffect::SmartJelly(Sprite* sprite, float restoreSeconds, float squashSeconds) {
    sprite->run(sequence(stretchTo(squashSeconds, 1, 0.4f), easeBackOut(stretchTo(restoreSeconds, 1, 1))));
}

void MyEffect::SimpleJelly(Sprite* sprite, float stepSeconds, float /*unused*/) {
    // Plain factors without the layout scale: the sprite ends at scale 1.
    sprite->run(sequence(scaleTo(stepSeconds, 1.2f), scaleTo(stepSeconds, 1, 1.2f),
                         scaleTo(stepSeconds, 1.2f, 1), scaleTo(stepSeconds, 1, 1.2f),
                         scaleTo(stepSeconds, 1)));
}

}  // namespace tovaline
