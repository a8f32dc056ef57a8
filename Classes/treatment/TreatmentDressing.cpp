// The cracks and the rashes: the bandages, the plucker with its cotton, and the laser.
#include "core/Log.h"
#include "treatment/TreatmentLayout.h"
#include "treatment/TreatmentView.h"

namespace tovaline {

using namespace treatment;

namespace {

// Handlers for the bandages, the plucker and the laser, which follow one another through handOver
// and leave the sponge ready. Bandages take two gestures: moveBandage lays one on a crack, then
// testBandageSwipes waits for a swipe in that bandage's own direction. The plucker must touch the
// cotton before it can wipe. Wiping and burning both rub a cover with the brush while a separate
// probe counts hits on each target, and a counter of finished targets ends the step.
enum class Swipe { Down, Left };
// Indexed like the bandages, so the third one is pressed on with a swipe to the left.
constexpr std::array kBandageSwipes{Swipe::Down, Swipe::Down, Swipe::Left};
constexpr SwipeWindow kBandageSwipe{50, 70};
constexpr int kLooseBandageOpacity = 150;
constexpr float kPressSeconds = 0.3f;

// The first rash water adds 140 hits of 0.38, or 53.2, and each other one adds 139, or 52.82.
constexpr int kRashWaterHits = 140;
constexpr double kRashWaterHitPercent = 0.38;

constexpr Vec2 kBurnOffset{-120, 140};
constexpr float kBurnScale = 1.2f;
constexpr int kRashHits = 160;
constexpr double kRashHitPercent = 0.3;

/// The marker of the first target that the brush meets; null when it meets none.
Sprite* markerUnder(const Node* brush, std::span<Sprite* const> targets, std::span<Sprite* const> markers) {
    // Both spans are read with the same index, so there must be at least as many markers as
    // targets.
    for (std::size_t k = 0; k < targets.size(); ++k) {
        if (brush->box().intersects(targets[k]->box())) return markers[k];
    }
    return nullptr;
}

}  // namespace

// A laid bandage locks the icon until a swipe has pressed it on.
void TreatmentView::moveBandage() {
    carry({0, 70});
    for (std::size_t k = 0; k < crackInjuries.size(); ++k) {
        if (!meets(movingBandage, crackInjuries[k])) continue;
        // One move may meet two cracks, and the bandage is put down only if it is still in hand.
        if (isInHand(Bandage)) letGo();
        setIcons({Bandage}, kLocked);
        isBandagePlaced[k] = true;
        bandages[k]->show();
        bandages[k]->setOpacity(kLooseBandageOpacity);
        retire(crackInjuries[k]);
        audio().playEffect("bandage  apply.mp3");
        park(crackMarkers[k]);
        for (Sprite* marker : crackMarkers) {
            if (marker != crackMarkers[k]) marker->hide();
        }
        bandageGuideArrows[k]->show();
        bandageGuideLines[k]->show();
    }
}

void TreatmentView::testBandageSwipes() {
    // Measured from the present point back to the start, so a swipe down or to the left comes out
    // positive. From (300, 400) to (300, 340) gives 60 for y, which lies inside the window of 50
    // to 70.
    const Vec2 back = swipeStartPoint - touchPoint;
    for (std::size_t k = 0; k < bandages.size(); ++k) {
        const float length = kBandageSwipes[k] == Swipe::Down ? back.y : back.x;
        if (!isBandagePlaced[k] || !isTouching(bandages[k]) || !kBandageSwipe.holds(length)) continue;
        bandages[k]->run(fadeTo(kPressSeconds, kOpaque));
        // Undoes the lock that moveBandage set, so the next bandage can be picked.
        setIcons({Bandage}, kAvailable);
        // The count that ends the step is raised inside this log call, so the line can't be
        // dropped as mere logging.
        logDebug("counter iss%d", ++bandagesApplied);
        // Disarms this bandage, or the next move of the same swipe would count it again.
        isBandagePlaced[k] = false;
        audio().playEffect("bandage release.mp3");
        parkAll({bandageGuideArrows[k], bandageGuideLines[k]});
    }
    if (bandagesApplied != std::ssize(bandages)) return;

    // Back to zero, so that later swipes don't find the step complete a second time.
    bandagesApplied = 0;
    // Has to follow the loop, which has just made the bandage icon available again.
    handOver(Bandage, Plucker);
    setIcons({CottonBowlBack, CottonBalls, CottonBowlFront}, kAvailable);
    isInjuryRebakeDue = true;
}

void TreatmentView::movePlucker(const Touch& touch) {
    carry({0, 100});
    if (meets(movingPlucker, movingCotton)) {
        movingPlucker->setRotation(0);
        movingPlucker->setTexture("plucker_animation_with_cotton.png");
        isCottonPicked = true;
    }
    // Until the cotton is taken, the plucker only follows the finger and wipes nothing.
    if (!isCottonPicked) return;
    wipeRashWaters(touch);
    if (rashWatersDone != std::ssize(rashWaters)) return;

    rashWaterHits = {};
    rashWaterCover->clear();
    resetMeter();
    letGo();
    handOver(Plucker, Laser);
    replaceIcons({Bandage, Plucker, CottonBowlBack, CottonBalls, CottonBowlFront}, {Laser, Sponge});
    praise();
}

void TreatmentView::wipeRashWaters(const Touch& touch) {
    if (Sprite* marker = markerUnder(eraserBrush2, rashWaters, rashWaterMarkers)) {
        logDebug("yes..");
        playRubSound("cotton rub.mp3");
        marker->hide();
    }
    rubProbe2->setPosition(besideFinger({20, 175}));
    rubAway(rashWaterCover, eraserBrush2, touch, {20, 170});
    setMeterVisible(true);
    for (std::size_t k = 0; k < rashWaters.size(); ++k) {
        if (!meets(rubProbe2, rashWaters[k])) continue;
        // Equality holds on the 140th hit alone, so each rash water is counted as done once.
        const bool isDry = ++rashWaterHits[k] == kRashWaterHits;
        // Only on her nose does the last hit count on the meter.
        if (!isDry || k == 0) advanceMeter(kRashWaterHitPercent);
        if (!isDry) continue;
        sparkleAt(rashWaters[k]);
        parkAll({rashWaterMarkers[k], rashWaters[k]});
        ++rashWatersDone;
    }
}

void TreatmentView::moveLaser(const Touch& touch) {
    carry({0, 100});
    laserRay->show();
    laserRay->setPosition(besideFinger({-90, 140}));
    playRubSound("laser.mp3");
    if (Sprite* marker = markerUnder(eraserBrush2, rashes, rashMarkers)) {
        // The marker's running actions are stopped first, so that none of them can show it again
        // after it is hidden.
        marker->stopAllActions();
        marker->hide();
    }
    rubProbe2->setPosition(besideFinger(kBurnOffset));
    // The brush is also used by the cotton and the sponge, so its size is set here before the
    // stroke is stamped.
    setLayoutScale(eraserBrush2, kBurnScale);
    rubAway(rashCover, eraserBrush2, touch, kBurnOffset);
    setMeterVisible(true);
    for (std::size_t k = 0; k < rashes.size(); ++k) {
        if (meets(rubProbe2, rashes[k])) burnRash(k);
    }
    if (rashesDone != std::ssize(rashes)) return;

    rashCover->clear();
    resetMeter();
    switchOffLaserRay();
    audio().stopEffect(loopSoundId);
    letGo();
    handOver(Laser, Sponge);
    praise();
}

void TreatmentView::burnRash(std::size_t k) {
    // The first 159 hits add 0.3 each, 47.7 in all. The 160th finishes the rash and leaves the
    // meter alone.
    if (++rashHits[k] != kRashHits) return advanceMeter(kRashHitPercent);
    sparkleAt(rashes[k]);
    parkAll({rashMarkers[k], rashes[k]});
    ++rashesDone;
}

// Hiding is not enough, since its blink would show it again.
void TreatmentView::switchOffLaserRay() {
    laserRay->hide();
    park(laserRay);
}

}  // namespace tovaline
