// What works by being near the face: the steamer, the two sponges and the spray.
#include "spa/Phase5.h"

namespace tovaline {

using namespace spa;

namespace {

constexpr float kContactSeconds = 2;

constexpr Vec2 kSprayTip{35, 172};
constexpr float kSprayChunkSeconds = 0.31f;
constexpr int kPointsToSpray = 20;
constexpr float kPauseAfterSpray = 2;

}  // namespace

// A pending timer keeps its first delay, so the time counts from the move that made contact.
void Phase5::holdAgainstFace(ParticleSystem* particles, Vec2 outlet, Completion completion) {
    particles->setPosition(touchPoint + outlet);
    if (image_toolMove[selectedTool]->box().intersects(faceArea())) {
        EyeClose();
        after(kContactSeconds, completion);
    } else {
        cancel(completion);
    }
}

void Phase5::spray() {
    rub(hitProbe->box(), "spray.mp3", kSprayChunkSeconds);
    hitProbe->setPosition(touchPoint + scaled(kSprayTip));
    for (Sprite* point : maskPoints) coverMaskPoint(point);
    if (dotCounter < kPointsToSpray) return;

    clear();
    powerComplition3();
    // The release that would bring the buttons back is likely to be lost in the pause.
    setTopButtonsVisible(true);
    Touch_Method(kPauseAfterSpray);
}

void Phase5::finishContact(SpaTool tool, Step step) {
    toolEnd(tool, true);
    if (!markDone(step)) return;
    EyeOpen();
    rewardAt(kDesignSize.centre());
}

void Phase5::steamComplition() {
    audio().playEffect("FEELING FRESH .mp3");
    finishContact(kSteamer, kSteamed);
}

void Phase5::powerComplition1() {
    finishContact(kGlowSponge, kGlowing);
}

void Phase5::powerComplition2() {
    remark("WOW MY FACE IS GLOWING NOW .mp3");
    finishContact(kShinerSponge, kShining);
}

void Phase5::powerComplition3() {
    finishContact(kSpray, kSprayed);
}

}  // namespace tovaline
