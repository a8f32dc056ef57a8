/*
 * Shows the player where to touch, with a hand and a ring that init creates invisible and far off
 * the window. A hint moves its sprite to the point and starts fresh actions; the Hide methods stop
 * them and park the sprite again for the next hint. init must have run before a hint is shown. The
 * remaining methods sway, pulse or squash a node that the caller names.
 */
#include "kit/HintAnimation.h"

#include "kit/Layout.h"
#include "motion/Actions.h"

namespace tovaline {
namespace {

constexpr Vec2 kFirstParking{1000000, 1000000};
constexpr Vec2 kLaterParking{10000, 100000};
constexpr int kRingZ = 100000;

void putAway(Sprite* sprite) {
    sprite->stopAllActions();
    sprite->setPosition(kLaterParking);
    sprite->setOpacity(0);
}

Ref<Action> endlessBlink() {
    // One blink lasts 1.5 s: 0.5 s in, 0.5 s held, 0.3 s out and 0.2 s dark.
    return forever(sequence(fadeIn(0.5f), delay(0.5f), fadeOut(0.3f), delay(0.2f)));
}

Ref<Action> endlessPulse() {
    return forever(sequence(scaleTo(0.3f, 1.1f * POSX, 1.1f * POSY), scaleTo(0.3f, POSX, POSY)));
}

}  // namespace

bool HintAnimation::init() {
    hintHand = addParked("Common_Indication_Hand.png");
    hintRing = addParked("Indication2.png");
    return true;
}

Sprite* HintAnimation::addParked(const char* picture) {
    Sprite* sprite = addChild(make<Sprite>(picture));
    sprite->setScale(POSSCALE);
    sprite->setPosition(kFirstParking);
    sprite->setOpacity(0);
    return sprite;
}

// The old actions must go first, or an earlier hint would go on moving or fading the hand.
void HintAnimation::restartHand(Vec2 point) {
    hintHand->stopAllActions();
    hintHand->setRotation(0);
    hintHand->setPosition(point);
}

void HintAnimation::BlinkHint(Vec2 point, float delaySeconds) {
    BlinkHint(point);
    // The blink already runs during the delay, but at scale 0 it cannot be seen. The scale action
    // has to be added after the call above, which stops whatever the hand is running.
    hintHand->setScale(0);
    hintHand->run(sequence(delay(delaySeconds), scaleTo(0, POSX, POSY)));
}

void HintAnimation::BlinkHint(Vec2 point) {
    restartHand(point);
    hintHand->run(stagekit::show());
    hintHand->run(endlessBlink());
}

void HintAnimation::OneWayHintAnimation(float delaySeconds, float x1, float y1, float x2, float y2, int times,
                                        int moveSeconds) {
    const Vec2 start = Vec2{x1, y1} + scaled(50, 0);
    const Vec2 end = Vec2{x2, y2} + scaled(50, 0);
    restartHand(start);
    // The hand is hidden for the jump back to the start, so the player sees a swipe in one
    // direction.
    const auto swipe = sequence(moveTo(static_cast<float>(moveSeconds), end), stagekit::hide(), place(start),
                                delay(0.2f), stagekit::show());
    // A parked hand has opacity 0, so it takes the instant fadeIn to make it visible. A negative
    // count is treated as 0.
    hintHand->run(
        sequence(delay(delaySeconds), stagekit::show(), fadeIn(0), repeat(swipe, std::max(times, 0))));
}

void HintAnimation::TwoWayHintAnimation(float delaySeconds, float x1, float y1, float x2, float y2, int times,
                                        int moveSeconds) {
    restartHand({x1, y1});
    hintHand->show();
    const auto seconds = static_cast<float>(moveSeconds);
    const auto rub = sequence(moveTo(seconds, {x2, y2}), moveTo(seconds, {x1, y1}));
    hintHand->run(sequence(delay(delaySeconds), fadeIn(0), repeat(rub, std::max(times, 0))));
}

void HintAnimation::HideHint() {
    putAway(hintHand);
}

void HintAnimation::RoundHint(Vec2 point, float delaySeconds) {
    // The ring starts at nothing and then pulses between 0.3 and 0.5 of the layout scale, about 1
    // s a round.
    pulseRing(point, delaySeconds, {.first = 0, .small = 0.3f, .large = 0.5f});
}

void HintAnimation::RoundHint_small(Vec2 point, float delaySeconds) {
    pulseRing(point, delaySeconds, {.first = 0.5f, .small = 0.1f, .large = 0.4f});
}

// The pulse runs from the start; the ring is seen only once the delay has made it opaque.
void HintAnimation::pulseRing(Vec2 point, float delaySeconds, RingScales scales) {
    hintRing->stopAllActions();
    hintRing->setScale(scales.first * POSSCALE);
    hintRing->setZOrder(kRingZ);
    hintRing->setRotation(0);
    hintRing->setPosition(point);
    hintRing->run(sequence(delay(delaySeconds), fadeIn(0.01f), scaleTo(0, scales.large * POSSCALE)));
    hintRing->run(stagekit::show());
    hintRing->run(forever(sequence(scaleTo(0.5f, scales.small * POSSCALE), delay(0.01f),
                                   scaleTo(0.5f, scales.large * POSSCALE), delay(0.01f))));
}

void HintAnimation::HideRoundHint() {
    putAway(hintRing);
}

void HintAnimation::setRotateEffect(Node* node, float /*unused*/) {
    node->setRotation(0);
    node->run(forever(sequence(rotateTo(0.4f, 5), rotateTo(0.4f, -5))));
}

void HintAnimation::stopRotateEffect(Node* node, float /*unused*/) {
    node->stopAllActions();
    node->setRotation(0);
}

void HintAnimation::setScalingEffect(Node* node) {
    StopScalingEffect(node);
    node->run(endlessPulse());
}

void HintAnimation::setScalingEffect(Node* node, float delaySeconds) {
    StopScalingEffect(node);
    nodeToScale = Ref(node);
    after(delaySeconds, &HintAnimation::scale_start);
}

void HintAnimation::scale_start() {
    // The exchange empties the member, so the layer holds no reference to the node once the pulse
    // runs.
    std::exchange(nodeToScale, nullptr)->run(endlessPulse());
}

void HintAnimation::StopScalingEffect(Node* node) {
    node->stopAllActions();
    // Gives the next effect a known resting scale, since a pulse stopped halfway leaves the node
    // at an odd size.
    setLayoutScale(node);
}

void HintAnimation::ToolPut(Node* node) {
    StopScalingEffect(node);
    node->run(sequence(scaleTo(0.1f, 1.1f * POSX, 0.9f * POSY), scaleTo(0.1f, 0.9f * POSX, 1.1f * POSY),
                       scaleTo(0.1f, POSX, POSY)));
}

}  // namespace tovaline
