// What is laid on the face and stays there for a while: cucumber slices, eye creams and the nose strip.
// A patch that snaps into place leaves the hand, and its icon stays away until the patch comes back.
#include "core/Log.h"
#include "spa/Phase5.h"

namespace tovaline {

using namespace spa;

namespace {

constexpr float kSnapSeconds = 0.2f;

constexpr Vec2 kLeftSliceRest{286, 482};
constexpr Vec2 kRightSliceRest{474, 482};
constexpr float kSliceFadeSeconds = 0.1f;

// From the finger. Every shower is aimed like this when picked; those of the masks change aim as they move.
constexpr Vec2 kJet{-60, 165};
constexpr Vec2 kWaterLanding{-133, 14};

struct CreamRest {
    Vec2 at;
    float tilt;
};
constexpr CreamRest kLeftCreamRest{{285, 451}, -3};
constexpr CreamRest kRightCreamRest{{471, 451}, 3};
constexpr float kSoakSeconds = 1.5f;
constexpr float kCirclesFadeSeconds = 0.2f;
constexpr float kCreamSparkleDelay = 0.7f;

// From the blackheads.
constexpr Vec2 kStripRest{0, -20};
constexpr Vec2 kPullHint{10, -50};

constexpr float kPeelSeconds = 0.2f;

bool isFreeUnder(const Sprite* target, const Sprite* patch) {
    return target->tag() == kOpen && patch->box().intersects(target->box());
}

}  // namespace

void Phase5::layInPlace(Vec2 rest, int z) {
    Sprite* patch = image_toolMove[std::exchange(selectedTool, kEmptyHand)];
    patch->run(moveTo(kSnapSeconds, rest));
    patch->setZOrder(z);
}

void Phase5::pickSlice(SpaTool slice) {
    if (std::exchange(isCucumberTaken, true)) return;
    audio().playEffect("Cucumber pick out.mp3");
    toolBegan(slice, false);
    // A shower that was put back while the slices were still fading has left them transparent.
    image_toolMove[slice]->setOpacity(kOpaque);
}

// Either slice fits either eye.
void Phase5::laySlice(SpaTool tool) {
    Sprite* slice = image_toolMove[tool];
    slice->setZOrder(kFrontZ);
    Sprite* eye = isFreeUnder(eyeBallLeft, slice) ? eyeBallLeft : eyeBallRight;
    if (!isFreeUnder(eye, slice)) return;

    audio().playEffect("Cucumber put.mp3");
    eye->setTag(kCovered);
    slice->setTag(kOnFace);
    layInPlace(eye == eyeBallLeft ? kLeftSliceRest : kRightSliceRest, kSliceZ);
    isCucumberTaken = false;
    EyeClose();
}

int Phase5::slicesTagged(PlacementTag tag) const {
    return static_cast<int>(
        std::ranges::count(kSlices, tag, [this](SpaTool slice) { return image_toolMove[slice]->tag(); }));
}

void Phase5::aimShower() {
    showerParticle->setPosition(touchPoint + kJet);
    showerProbe->setPosition(touchPoint + kWaterLanding);
}

void Phase5::rinseSlices() {
    aimShower();
    rinse(eyeBallLeft, eyeBallRight);
    rinse(eyeBallRight, eyeBallLeft);
    if (slicesTagged(kWashedOff) == std::ssize(kSlices)) finishCucumbers();
}

// An eye does not know which slice it wears: it sends back the first that lies anywhere on the face.
void Phase5::rinse(Sprite* eye, const Sprite* otherEye) {
    if (!showerProbe->box().intersects(eye->box())) return;
    for (const SpaTool slice : kSlices) {
        if (eye->tag() != kCovered || image_toolMove[slice]->tag() != kOnFace) continue;
        toolEnd(slice, false);
        image_toolMove[slice]->setTag(kWashedOff);
        if (otherEye->tag() != kCovered) EyeOpen();
        eye->setTag(kOpen);
    }
}

void Phase5::finishCucumbers() {
    for (const SpaTool tool : kSlices) {
        Sprite* slice = image_toolMove[tool];
        logDebug("image_toolMove[%d]->getTag()===%d", tool, slice->tag());
        slice->setTag(kOffFace);
        slice->run(fadeOut(kSliceFadeSeconds));
    }
    EyeOpen();
    if (markDone(kCucumbersWashed)) rewardAt(characterFace->position());
}

// A cream fits only its own eye.
void Phase5::layCream(SpaTool tool) {
    Sprite* cream = image_toolMove[tool];
    Sprite* lashes = tool == kLeftCream ? eyeLashLeft : eyeLashRight;
    if (!isFreeUnder(lashes, cream)) return;

    const CreamRest& rest = tool == kLeftCream ? kLeftCreamRest : kRightCreamRest;
    lashes->setTag(kCovered);
    cream->setRotation(rest.tilt);
    layInPlace(rest.at, kOnFaceZ);
    audio().playEffect("tape apply.mp3");
    if (eyeLashLeft->tag() == kCovered && eyeLashRight->tag() == kCovered) finishCreams();
}

void Phase5::finishCreams() {
    for (Sprite* lashes : {eyeLashLeft, eyeLashRight}) lashes->setTag(kOpen);
    for (const SpaTool cream : kCreams) toolEnd(cream, true, kSoakSeconds);
    if (!markDone(kEyesCreamed)) return;
    darkCircles->run(sequence(delay(kSoakSeconds), fadeOut(kCirclesFadeSeconds)));
    rewardAt(darkCircles->position(), kCreamSparkleDelay);
}

// The nose borrows the hint layer of a pimple, whose tools are on another page.
HintAnimation* Phase5::noseHint() const {
    constexpr int kBorrowedLayer = 6;
    return hintAnimations[kBorrowedLayer];
}

void Phase5::pickNoseStrip() {
    toolBegan(kNoseStrip, true);
    if (noseDirt->isVisible()) noseHint()->RoundHint(noseDirt->position(), kHintDelay);
}

void Phase5::layNoseStrip() {
    Sprite* strip = image_toolMove[kNoseStrip];
    if (!noseDirt->isVisible() || !strip->box().intersects(noseDirt->box())) return;
    strip->setTag(kOnFace);
    layInPlace(noseDirt->position() + scaled(kStripRest), kOnFaceZ);
    noseHint()->HideRoundHint();
    noseHint()->BlinkHint(noseDirt->position() + scaled(kPullHint), kHintDelay);
    noseHint()->setZOrder(kToolZ);
}

void Phase5::pullNoseStrip() {
    audio().playEffect("tape release.mp3");
    remark("OH NO NO MORE BLACK HEADS.mp3");
    image_toolMove[kNoseStrip]->setTag(kOffFace);
    noseHint()->HideHint();
    rewardAt(noseDirt->position());
    toolEnd(kNoseStrip, true, kPeelSeconds);
    if (markDone(kNoseStripped)) noseDirt->hide();
}

void Phase5::takePatchesOff() {
    for (Sprite* target : {eyeBallLeft, eyeBallRight, eyeLashLeft, eyeLashRight}) target->setTag(kOpen);
    for (const SpaTool patch : {kLeftSlice, kRightSlice, kNoseStrip}) {
        park(image_toolMove[patch]);
        image_toolMove[patch]->setTag(kOffFace);
    }
    for (const SpaTool cream : kCreams) park(image_toolMove[cream]);
    noseHint()->HideHint();
}

}  // namespace tovaline
