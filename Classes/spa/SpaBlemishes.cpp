// What is taken off the face one by one, and never comes back: pimples, their marks and stray brow hairs.
#include "kit/Builders.h"
#include "kit/QvActions.h"
#include "spa/Phase5.h"

namespace tovaline {

using namespace spa;

namespace {

struct Remover {
    Vec2 tip;  // from the finger
    Instruction instruction;
    const char* sound;
    // What the cotton icon becomes once all eight are gone: usable after the pimples, disabled
    // after the marks.
    IconOpacity cottonAfterwards;
};

constexpr Remover kForPimples{{-35, 195}, kRemovePimples, "pimple remove.mp3", kUsable};
constexpr Remover kForMarks{{-20, 188}, kRemoveMarks, "Cotton Swab.mp3", kDisabled};

constexpr Vec2 kJaws{90, 195};
constexpr float kPinchSeconds = 0.1f;

/// Whether the probe has just removed a blemish that was still there.
bool takeAway(Sprite* blemish, const Sprite* probe) {
    // The tag is tested first, so a hair still falling, or a blemish under a resting probe, is not
    // taken twice.
    if (blemish->tag() == kRemoved || !probe->box().intersects(blemish->box())) return false;
    blemish->setTag(kRemoved);
    return true;
}

void pinch(Sprite* tweezers) {
    // Hairs caught during one pinch share its sound and its 0.2 seconds of picture changes.
    if (tweezers->isRunningAction()) return;
    audio().playEffect("tweezer.mp3");
    tweezers->run(sequence(QvImageChange::create(kShutTweezers, kPinchSeconds),
                           QvImageChange::create(kOpenTweezers, kPinchSeconds)));
}

Ref<Action> hopAndFall() {
    // The hop ends where it began, after one full turn; the hair is then sent 2000 units down, not
    // hidden.
    return sequence(spawn(jumpBy(0.5f, {0, 0}, 70, 1), rotateBy(0.5f, 360)), moveBy(1, {0, -2000}));
}

}  // namespace

// A removed blemish is parked, and so is its ring.
void Phase5::ringBlemishes(SpaTool tool) {
    // Ring i belongs to blemish i, which is how removeBlemishes() knows the one to hide.
    for (int i = 0; i < kBlemishCount; ++i)
        hintAnimations[i]->RoundHint(blemishesFor(tool)[i]->position(), kHintDelay);
}

void Phase5::removeBlemishes(SpaTool tool) {
    const Remover& remover = tool == kPimpleRemover ? kForPimples : kForMarks;
    Blemishes& blemishes = blemishesFor(tool);
    // A finger at (400, 300) puts the pimple remover's probe at (365, 495).
    hitProbe2->setPosition(touchPoint + remover.tip);
    instruct(remover.instruction);

    for (int i = 0; i < kBlemishCount; ++i) {
        if (!takeAway(blemishes[i], hitProbe2)) continue;
        audio().playEffect(remover.sound);
        hintAnimations[i]->HideRoundHint();
        // The burst reads the blemish's position before park() is called on it.
        AddParticle(this, "EatingView_OrangeFruit.plist", blemishes[i]->position(), false, false, kFrontZ);
        park(blemishes[i]);
    }
    if (!finishIfAllRemoved(blemishes, tool)) return;
    isPickToolTaken = false;
    toolIcons[kCotton]->setOpacity(remover.cottonAfterwards);
}

void Phase5::pluckBrows() {
    hitProbe->setPosition(touchPoint + kJaws);
    instruct(kShapeBrows);
    EyeClose();

    for (Sprite* browHair : browHairs) {
        if (!takeAway(browHair, hitProbe)) continue;
        pinch(image_toolMove[kTweezers]);
        browHair->run(hopAndFall());
    }
    if (finishIfAllRemoved(browHairs, kTweezers)) EyeOpen();
}

bool Phase5::finishIfAllRemoved(Blemishes& blemishes, SpaTool tool) {
    const auto isRemoved = [](const Sprite* blemish) { return blemish->tag() == kRemoved; };
    if (!std::ranges::all_of(blemishes, isRemoved)) return false;
    // With the first tag changed, the test above fails on later calls while that tag stands, so
    // the tool's end and the reward are not repeated by each of them.
    blemishes.front()->setTag(kAllRemoved);
    toolEnd(tool, true);
    rewardAt(faceCentre());
    return true;
}

}  // namespace tovaline
