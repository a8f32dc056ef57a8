// The last step: each cream is spread and then pulled off, and pulling off the second is the finish.
#include "core/Log.h"
#include "kit/Stroke.h"
#include "treatment/TreatmentLayout.h"
#include "treatment/TreatmentView.h"

namespace tovaline {

using namespace treatment;

namespace {

constexpr Vec2 kBladeOffset{-40, 140};
/// The round brush is 40 across, so stamps this far apart leave its edge true to a tenth of a unit.
constexpr int kStampStride = 4;
/// A target is done with the first hit beyond these.
constexpr int kCreamHits = 150;
constexpr double kBrowHitPercent = 0.4;
constexpr double kLipHitPercent = 0.7;

/// What the x of a pull's two ends must add up to. Anywhere on her face they do, so any drag pulls.
constexpr std::array<float, 2> kLeastPull{60, 70};
constexpr float kPeelSeconds = 0.5f;
constexpr float kPeelHeight = 1500;

constexpr float kCelebrationDelay = 0.3f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseScale = 1.1f;

}  // namespace

void TreatmentView::startWaxing() {
    cream1LeftHits = cream2LeftHits = 0;
    progress_tool->setPercentage(0);
    wax_Visit();
    if (isCreamReady[kBrowCream]) wax_Visit2();
}

// Both creams are worked on every move. The first's targets are parked once it is done, and the second's
// count nothing before that.
void TreatmentView::moveWaxing(const Touch& touch) {
    const auto isPulled = [this](Cream cream) {
        return swipeStartPoint.x + touchPoint.x > kLeastPull[cream];
    };
    if (isInHand(WaxingBox)) applyBrowCream(touch);
    if (isOverReadyCream(kBrowCream)) {
        if (isPulled(kBrowCream)) pullBrowCream();
    } else if (isInHand(WaxingBox)) {
        applyLipCream(touch);
    }
    if (isOverReadyCream(kLipCream) && isPulled(kLipCream)) celebrate();
}

bool TreatmentView::isOverReadyCream(Cream cream) const {
    return isCreamReady[cream] && isTouching(creams[cream]);
}

void TreatmentView::spreadCream(Cream cream, RenderTarget* cover, Sprite* brush, const Touch& touch) {
    carry({-30, 80});
    if (meets(waxBrush, creams[cream])) playRubSound("yellow  mask.mp3");
    const auto blade = [this](Vec2 finger) {
        return characterLayer->fromWindow(finger) + scaled(kBladeOffset);
    };
    stampStroke(cover, brush, blade(touch.location), blade(touch.previous), kStampStride);
    setMeterVisible(true);
}

// A copy does the stamping here, so `waxBrush` is tested where the lip cream's last stroke left it.
void TreatmentView::applyBrowCream(const Touch& touch) {
    const auto stamp = make<Sprite>(waxBrush->texture());
    stamp->setBlend(waxBrush->blend());
    spreadCream(kBrowCream, creamCover1.get(), stamp.get(), touch);

    const auto countHit = [this](Sprite* target, int& hits, bool& isDone) {
        if (cream1LeftHits < kCreamHits) advanceMeter(kBrowHitPercent);
        if (++hits > kCreamHits) {
            isDone = true;
            park(target);
        }
        return hits;
    };
    if (meets(waxBrush, cream1TargetLeft)) {
        park(waxMarkers[kBrowCream]);
        logDebug("waxLine iss...%d", countHit(cream1TargetLeft, cream1LeftHits, isCream1LeftDone));
    }
    if (meets(waxBrush, cream1TargetRight)) {
        logDebug("waxLine iss3...%d", countHit(cream1TargetRight, cream1RightHits, isCream1RightDone));
    }
    if (!isCream1LeftDone || !isCream1RightDone) return;

    isCream1LeftDone = false;  // so that it ends only once
    progress_tool->setPercentage(0);
    sparkleAt(creams[kBrowCream]);
    isCreamReady[kBrowCream] = true;
    finishCream(kBrowCream, creamCover1.get());
    park(creamCover1.get());
}

// This cream may be pulled off as soon as its left half is spread.
void TreatmentView::applyLipCream(const Touch& touch) {
    spreadCream(kLipCream, creamCover2.get(), waxBrush, touch);
    if (!isCreamReady[kBrowCream]) return;

    if (meets(waxBrush, cream2TargetLeft)) {
        if (++cream2LeftHits <= kCreamHits) {
            advanceMeter(kLipHitPercent);
        } else {
            cream2LeftHits = 0;
            isCream2LeftDone = isCreamReady[kLipCream] = true;
            sparkleAt(creams[kLipCream]);
        }
    }
    if (meets(waxBrush, cream2TargetRight) && ++cream2RightHits > kCreamHits) isCream2RightDone = true;
    if (!isCream2LeftDone || !isCream2RightDone) return;

    isCream2LeftDone = false;
    progress_tool->setPercentage(BarMeter::kFull);
    finishCream(kLipCream, creamCover2.get());
    parkAll({waxMarkers[kLipCream], waxInjuries[kLipPatch], waxBrush, toolHints.back()});
}

void TreatmentView::finishCream(Cream cream, RenderTarget* cover) {
    cover->clear();
    setMeterVisible(false);
    creamGuideArrows[cream]->show();
    creamGuideLines[cream]->show();
    setWaxingIcons(kLocked);
    letGo();
}

void TreatmentView::setWaxingIcons(IconOpacity opacity) {
    setIcons({WaxingBox}, opacity);
    waxingToolIcon->setOpacity(opacity);
}

void TreatmentView::peelOff(Cream cream) {
    creams[cream]->stopAllActions();
    creams[cream]->run(moveTo(kPeelSeconds, scaled(kCreamPoints[cream].x, kPeelHeight)));
    parkAll({creamGuideArrows[cream], creamGuideLines[cream]});
}

void TreatmentView::pullBrowCream() {
    faceExpression->setZOrder(kFeatureZ);
    peelOff(kBrowCream);
    parkAll({waxInjuries[kLeftBrowPatch], waxInjuries[kRightBrowPatch]});
    std::ranges::for_each(bandages, park);
    toolHints.back()->hide();
    setWaxingIcons(kAvailable);
}

void TreatmentView::celebrate() {
    peelOff(kBrowCream);
    peelOff(kLipCream);
    std::ranges::for_each(waxInjuries, park);
    tool_particle->ResetParticle(true, scaled(kMiddle), kCelebrationDelay);
    nextActivityButton->run(forever(sequence(scaleTo(kPulseSeconds, kPulseScale * POSX, kPulseScale * POSY),
                                             scaleTo(kPulseSeconds, POSX, POSY))));
    Happy_Animation();
    cancel(&TreatmentView::randum_Appreciation);
}

}  // namespace tovaline
