// Cleaning up: the sponge, the hair remover, the spray and the towel.
#include "treatment/TreatmentLayout.h"
#include "treatment/TreatmentView.h"

namespace tovaline {

using namespace treatment;

namespace {

// Four move handlers run in a fixed order, each carrying its tool with the finger and testing a
// probe beside it against that step's targets. A hit raises a counter or sets a flag, and once the
// flags of a step are all set, the handler puts the tool down and hands over to the next icon. For
// the sponge and the towel the picture wears away under a separate brush, so the hit counts decide
// the end, not how much has been rubbed off. The spray prepares the towel's step by baking the
// drops into the cover that the towel rubs.
constexpr float kSpongeScale = 2;
constexpr int kSpongeHits = 100;
constexpr double kSpongeHitPercent = 0.48;

constexpr float kHairFallSeconds = 2;
constexpr float kHairFallDepth = 500;
constexpr float kPinchSeconds = 0.2f;

constexpr float kMistScale = 0.5f;
constexpr float kMistSeconds = 0.5f;
constexpr float kLateSparkleDelay = 0.2f;

constexpr int kTowelHits = 51;
constexpr double kTowelHitPercent = 0.38;
/// The one hit, on the first drop, that the meter does not count.
constexpr int kUncountedTowelHit = 41;

}  // namespace

void TreatmentView::moveSponge(const Touch& touch) {
    // The tool, the probe and the rubbing stroke have offsets of their own from the finger, so a
    // change to one doesn't move the others.
    carry({0, 130});
    rubProbe2->setPosition(besideFinger({0, 140}));
    if (meets(eraserBrush2, faceDots)) playRubSound("cotton rub.mp3");
    setLayoutScale(eraserBrush2, kSpongeScale);
    rubAway(faceDotCover, eraserBrush2, touch, {-30, 140});
    setMeterVisible(true);
    if (meets(rubProbe2, spongeTargetRight)) {
        countSpongeHit(spongeRightHits, isSpongeRightDone);
        faceDotMarker->hide();
    }
    if (meets(rubProbe2, spongeTargetLeft)) countSpongeHit(spongeLeftHits, isSpongeLeftDone);
    if (!isSpongeLeftDone || !isSpongeRightDone) return;

    // The hit counts can end the step while specks are still left on the cover, so what remains is
    // cleared here.
    faceDotCover->clear();
    resetMeter();
    audio().stopEffect(loopSoundId);
    sparkleAt(faceDots);
    parkAll({faceDotMarker, faceDots});
    letGo();
    handOver(Sponge, HairRemover);
    replaceIcons({Laser, Sponge}, {HairRemover, Spray, Towel});
}

// A clean cheek goes on filling the meter until the other is clean too.
void TreatmentView::countSpongeHit(int& hits, bool& isDone) {
    // Hits 1 to 99 each add 0.48, so a cheek brings 47.52 by then. Hit 100 sets the flag and adds
    // nothing.
    if (++hits != kSpongeHits) return advanceMeter(kSpongeHitPercent);
    isDone = true;
    // Takes the count to 101, past the equality test, so every later hit on this cheek goes to the
    // meter.
    ++hits;
}

void TreatmentView::moveHairRemover() {
    carry({0, 100});
    tipProbe->setPosition(besideFinger({40, 190}));
    for (std::size_t k = 0; k < hairs.size(); ++k) {
        if (!meets(tipProbe, hairs[k])) continue;
        hairs[k]->run(moveTo(kHairFallSeconds, {hairs[k]->position().x, POSY - kHairFallDepth}));
        // The closed picture lasts 0.2 seconds, until set_eybroetool puts the open one back.
        movingHairRemover->setTexture("hair_animation_2.png");
        after(kPinchSeconds, &TreatmentView::set_eybroetool);
        audio().playEffect("tweezer.mp3");
        isHairRemoved[k] = true;
        park(hairMarkers[k]);
    }
    if (!areAllSet(isHairRemoved)) return;

    letGo();
    handOver(HairRemover, Spray);
}

void TreatmentView::moveSpray() {
    carry({0, 100});
    sprayParticle->setPosition(besideFinger({43, 168}));
    setLayoutScale(tipProbe, kMistScale);
    tipProbe->setPosition(besideFinger({50, 160}));
    for (std::size_t k = 0; k < germs.size(); ++k) {
        // Without the lock, a germ still under the mist would be sprayed again by every move.
        if (meets(tipProbe, germs[k]) && !isGermSprayLocked[k]) sprayGerm(k);
    }
    if (!areAllSet(isGermSprayed)) return;

    isGermSprayed.front() = false;  // so that the step ends only once
    sprayParticle->hide();
    tool_particle->ResetParticle(false, scaled(kMiddle), kLateSparkleDelay);
    // The bake must wait for the last germ, because sprayGerm sets the scale at which each drop is
    // drawn into the cover.
    cloth_visit();
    letGo();
    handOver(Spray, Towel);
    praise();
}

void TreatmentView::sprayGerm(std::size_t k) {
    sprayParticle->show();
    isGermSprayLocked[k] = isGermSprayed[k] = true;
    every(kMistSeconds, &TreatmentView::spray_true);
    germWaters[k]->setScale(POSSCALE);
    retire(germs[k]);
    park(germMarkers[k]);
    audio().playEffect("spray.mp3");
}

void TreatmentView::moveTowel(const Touch& touch) {
    carry({0, 100});
    for (std::size_t k = 0; k < germWaters.size(); ++k) {
        if (meets(eraserBrush, germWaters[k])) playRubSound("towel RUB.mp3");
        germWaterMarkers[k]->stopAllActions();
        germWaterMarkers[k]->hide();
    }
    rubProbe->setPosition(besideFinger({0, 190}));
    rubAway(germWaterCover, eraserBrush, touch, {-1, 190});
    setMeterVisible(true);
    for (std::size_t k = 0; k < germWaters.size(); ++k) {
        if (meets(rubProbe, germWaters[k])) wipeGermWater(k);
    }
    if (!areAllSet(isGermWaterWiped)) return;

    germWaterCover->clear();
    resetMeter();
    audio().stopEffect(loopSoundId);
    letGo();
    handOver(Towel, WaxingBox);
    replaceIcons({HairRemover, Spray, Towel}, {WaxingBox});
    waxingToolIcon->setPosition(scaled(450, 30));
}

void TreatmentView::wipeGermWater(std::size_t k) {
    const int hits = ++germWaterHits[k];
    // Each drop takes 51 hits of 0.38, or 19.38 on the meter, but the first drop adds only 50 of
    // them, or 19.
    if (k != 0 || hits != kUncountedTowelHit) advanceMeter(kTowelHitPercent);
    if (hits < kTowelHits) return;
    sparkleAt(germWaters[k], kLateSparkleDelay);
    isGermWaterWiped[k] = true;
    parkAll({germWaterMarkers[k], germWaters[k]});
}

}  // namespace tovaline
