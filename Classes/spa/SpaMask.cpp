// The two face masks, each painted on, showered off and towelled dry.
//
// A brush draws nothing. The whole mask already lies on the face, hidden by the cover, which holds a
// snapshot of the face without it; the brush wears the snapshot away.
#include "core/Log.h"
#include "kit/QvActions.h"
#include "kit/Stroke.h"
#include "spa/Phase5.h"

namespace tovaline {

using namespace spa;

namespace {

/// Offsets and boxes count from the finger.
struct Routine {
    SpaTool brush, shower, towel;
    Vec2 brushTip;
    Vec2 stampFromTip;
    Vec2 jet;
    Rect towelSoundBox, wipeBox;
    Step applied, washed, dried;
};

constexpr Rect kTowelCorner{0, 50, 35, 35};
constexpr Rect kTowelFold{0, 50, 50, 100};

constexpr std::array kRoutines{
    Routine{.brush = kMaskBrush,
            .shower = kMaskShower,
            .towel = kMaskTowel,
            .brushTip = {-55, 154},
            .stampFromTip = {0, 0},
            .jet = {-70, 145},
            .towelSoundBox = kTowelCorner,
            .wipeBox = kTowelFold,
            .applied = kMaskApplied,
            .washed = kMaskWashed,
            .dried = kMaskDried},
    Routine{.brush = kDotBrush,
            .shower = kDotShower,
            .towel = kDotTowel,
            .brushTip = {-30, 125},
            .stampFromTip = {-20, 30},
            .jet = {-60, 165},
            .towelSoundBox = kTowelFold,
            .wipeBox = kTowelCorner,
            .applied = kDotsApplied,
            .washed = kDotsWashed,
            .dried = kDotsDried},
};

/// Between stamps this far apart, the edge of the 96-unit disc's trail dips by less than half a unit.
constexpr int kStampStride = 12;

constexpr float kBrushChunkSeconds = 1.02f;
constexpr float kTowelChunkSeconds = 0.7f;
constexpr float kHushDelay = 1;
constexpr float kPraiseDelay = 0.3f;

constexpr Vec2 kWaterLanding{-50, 0};
constexpr Rect kWettingBox{270, 535, 200, 200};
constexpr Rect kWashingBox{195, 560, 300, 300};
constexpr int kWashPerFrame = 3;

Rect atFinger(const Rect& box, Vec2 finger) {
    return scaled(Rect{finger.x + box.x, finger.y + box.y, box.width, box.height});
}

}  // namespace

// Bakes the cover, unless it holds work in progress.
void Phase5::reset() {
    if (cover->tag() != kStale) return;
    reopenMaskPoints();
    for (Sprite* overlay : maskOverlays) {
        overlay->setTag(kUnpainted);
        overlay->setOpacity(kOpaque);
    }
    // A bake leaves out the transforms of the layer and the scene, so neither the squash nor a banner's
    // scale gets into the snapshot, to be applied a second time when the cover is shown.
    logDebug("getScale====%f", parent()->scaleY());
    background->setScaleY(1 / kSquash);
    cover->setTag(kBaked);
    cover->clear();
    cover->bake({background, characterLayer});
}

void Phase5::clear() {
    cancel(&Phase5::update);
    cover->clear();
    cover->setTag(kStale);
}

void Phase5::reopenMaskPoints() {
    maskComplete = false;
    dotCounter = 0;
    for (Sprite* point : maskPoints) point->setTag(kOpen);
}

/// Whether the probe has just covered a point that was open.
bool Phase5::coverMaskPoint(Sprite* point) {
    if (point->tag() != kOpen || !hitProbe->box().intersects(point->box())) return false;
    point->setTag(kCovered);
    ++dotCounter;
    return true;
}

void Phase5::pickBrush(Mask mask) {
    const Routine& routine = kRoutines[mask];
    dryFace();
    toolIcons[routine.towel]->setOpacity(kDisabled);
    toolBegan(routine.brush, true);
    lastPaintPoint = touchPoint + scaled(routine.brushTip);
    maskOverlays[mask]->show();
    reset();
}

void Phase5::paint(Mask mask) {
    const Routine& routine = kRoutines[mask];
    rub(hitProbe->box(), "Mask Spread.mp3", kBrushChunkSeconds);

    brushPoint = touchPoint + scaled(routine.brushTip);
    hitProbe->setPosition(brushPoint);
    const Vec2 shift = scaled(routine.stampFromTip);
    if (stampStroke(cover, eraserBrush, lastPaintPoint + shift, brushPoint + shift, kStampStride))
        lastPaintPoint = brushPoint;

    for (Sprite* point : maskPoints) {
        if (!coverMaskPoint(point)) continue;
        maskOverlays[mask]->setTag(kPainted);
        if (mask == kDirtMask) {
            EyeClose();
            logDebug("dotCounter = %d", dotCounter);
        }
    }
    if (dotCounter == std::ssize(maskPoints)) finishPainting(mask);
}

// Emptying the cover fills in whatever the brush has missed.
void Phase5::finishPainting(Mask mask) {
    maskComplete = true;
    toolEnd(kRoutines[mask].brush, true);
    clear();
    if (!markDone(kRoutines[mask].applied)) return;
    sparkleAt(faceCentre());
    EyeOpen();
    if (mask == kDirtMask) {
        instruct(kHush, kHushDelay);
    } else {
        audio().playEffect("USE THE SHOWER AGAIN .mp3");
        RandomVocal();
    }
}

void Phase5::shower(Mask mask) {
    showerParticle->setPosition(touchPoint + kRoutines[mask].jet);
    showerProbe->setPosition(touchPoint + kWaterLanding);
    if (!showerProbe->box().intersects(scaled(kWettingBox))) return;

    EyeClose();
    for (Sprite* drop : waterDrops) {
        if (drop->tag() != kDry) continue;
        drop->show();
        drop->run(fadeIn(1));
        drop->setTag(kWet);
    }
    if (maskOverlays[mask]->opacity() == 0) toolIcons[kRoutines[mask].towel]->setOpacity(kUsable);
}

// Washing goes by frames, not by moves, so a shower that is held still works too.
void Phase5::update() {
    for (const Mask mask : {kDirtMask, kDotMask}) {
        if (selectedTool == kRoutines[mask].shower && maskOverlays[mask]->tag() == kPainted &&
            showerProbe->box().intersects(scaled(kWashingBox)))
            wash(mask);
    }
}

void Phase5::wash(Mask mask) {
    Sprite* overlay = maskOverlays[mask];
    overlay->setOpacity(overlay->opacity() - kWashPerFrame);
    cover->setTag(kStale);
    if (overlay->opacity() > 0) return;

    if (std::exchange(maskComplete, false)) revealCleanSkin(mask);
    takeOff(overlay, kUnpainted);
    toolIcons[kRoutines[mask].towel]->setOpacity(kUsable);
    toolEnd(kRoutines[mask].shower, true);
}

void Phase5::revealCleanSkin(Mask mask) {
    after(kPraiseDelay, &Phase5::APPRECIATION);
    (mask == kDirtMask ? faceDirt : faceDots)->hide();
    if (!markDone(kRoutines[mask].washed)) return;
    sparkleAt(faceCentre());
    EyeOpen();
    audio().stopEffect(vocalId);
    if (mask == kDotMask) {
        constexpr float kLineSeconds = 1.8f;
        audio().playEffect("WOW COOL SHOWER .mp3");
        run(sequence(delay(kLineSeconds),
                     QvSoundAction::create("NEED TO CLEAN MY FACE .mp3", kLineSeconds, 0)));
    }
}

void Phase5::wipe(Mask mask) {
    const Routine& routine = kRoutines[mask];
    rub(atFinger(routine.towelSoundBox, touchPoint), "towel RUB.mp3", kTowelChunkSeconds);

    const Rect cloth = atFinger(routine.wipeBox, touchPoint);
    for (Sprite* drop : waterDrops) {
        if (drop->tag() == kWet && drop->box().intersects(cloth)) takeOff(drop, kWiped);
    }
    if (!std::ranges::all_of(waterDrops, [](const Sprite* drop) { return drop->tag() == kWiped; })) return;

    dryFace();
    markDone(routine.dried);
    rewardAt(faceCentre());
    EyeOpen();
    toolEnd(routine.towel, true);
    toolIcons[routine.towel]->setOpacity(kDisabled);
}

void Phase5::dryFace() {
    for (Sprite* drop : waterDrops) takeOff(drop, kDry);
}

void Phase5::takeOff(Sprite* overlayOrDrop, int tag) {
    overlayOrDrop->setTag(tag);
    overlayOrDrop->setOpacity(0);
    overlayOrDrop->hide();
}

}  // namespace tovaline
