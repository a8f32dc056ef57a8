// The first four steps: the ice pack, the injector, the pimple remover and the pimple wrap.
#include "core/Log.h"
#include "kit/Builders.h"
#include "treatment/TreatmentLayout.h"
#include "treatment/TreatmentView.h"

namespace tovaline {

using namespace treatment;

namespace {

// Cold, injection, pimple removal and ointment are worked through in this order, each step ending
// in a handOver that locks its icon and frees the next. The ice and the wrap count repeated hits
// and drive the meter, while the pimple remover needs a single touch for each pimple. The injector
// is split in two: moveInjector places the needle and drops the tool, then testPlunger reads the
// swipe and pushPlunger treats the injury. Its withdrawal and the change of panel run on timers
// that must stay in step.
constexpr int kIceHits = 70;
// Seventy hits bring the meter to 94.5, and finishIce fills in the rest.
constexpr double kIceHitPercent = 1.35;

/// Where the injector's layer stands with the needle on each injury.
constexpr std::array<Vec2, 3> kNeedlePlaces{{{265, 170}, {150, -20}, {240, -90}}};
// The finger must travel down more than 100 and less than 130, so 115 pushes the plunger while 100
// and 130 do not.
constexpr SwipeWindow kPlungerSwipe{100, 130};
constexpr float kInjectionSeconds = 1;
constexpr float kPushSeconds = 0.5f;
constexpr float kBloodPerPush = 35;
// Longer than kInjectionSeconds, so withdrawInjector has hidden the injector and shown its icon
// before injection_done parks that icon.
constexpr float kPanelChangeDelay = 1.5f;

constexpr int kPopZ = 1000;
constexpr int kFadePerWrap = 5;
constexpr double kWrapHitPercent = 0.5;
// More than there are pimple dots, so the test for the end of the wrapping can't match again.
constexpr int kWrappingOver = 100;

void logPercentage(const BarMeter* meter) {
    logDebug("progress_tool->getPercentage()===%f", meter->percentage());
}

}  // namespace

void TreatmentView::moveIce(const Touch& touch) {
    setTopButtonsVisible(false);
    // The ice rubs only once its tag says that it has been picked up.
    if (movingIce->tag() != kPicked) return;
    // The marker goes only when the brush is on the injury and playRubSound returns true.
    if (meets(eraserBrush, bigInjury) && playRubSound("ice rubbing.mp3")) iceMarker->hide();
    movingIce->show();
    movingIce->setPosition(besideFinger({0, 80}));
    rubAway(injuryCover, eraserBrush, touch, {-20, 1});
    // Hits are counted under the fingertip itself, although the ice is drawn 80 above it.
    rubProbe->setPosition(touchPoint);
    if (!meets(rubProbe, bigInjury)) return;

    setMeterVisible(true);
    logPercentage(progress_tool);
    advanceMeter(kIceHitPercent);
    if (++iceHits == kIceHits) finishIce();
}

void TreatmentView::finishIce() {
    ++iceHits;
    progress_tool->setPercentage(BarMeter::kFull);
    setMeterVisible(false);
    injuryCover->clear();
    logDebug("done");
    sparkleAt(bigInjury);
    audio().stopEffect(loopSoundId);
    parkAll({iceMarker, bigInjury});
    letGo();
    // handOver locks a single finished icon, so the other two parts of the ice bowl are locked
    // here.
    setIcons({IceBowlBack, IceCubes}, kLocked);
    handOver(IceBowlFront, Injector);
    praise();
}

// On an injury the injector snaps into place and lets go of the finger, which must then swipe its plunger.
void TreatmentView::moveInjector() {
    carry({-250, -300});
    tipProbe->setPosition(besideFinger({-115, 160}));
    for (std::size_t k = 0; k < injectionInjuries.size(); ++k) {
        if (!meets(tipProbe, injectionInjuries[k])) continue;
        setTopButtonsVisible(true);
        selectedTool = NoTool;
        injectorLayer->setPosition(scaled(kNeedlePlaces[k]));
        // Lets testPlunger react. Until this is set, a swipe over the plunger does nothing.
        isNeedlePlaced = true;
        park(injectionMarkers[k]);
        injectorGuideLine->show();
        injectorGuideArrow->show();
    }
}

void TreatmentView::testPlunger() {
    if (!isNeedlePlaced || !injectorPlunger->box().contains(injectorTouchPoint)) return;
    setTopButtonsVisible(false);
    // One push for each placing, since pushPlunger sets the flag that this tests.
    if (!isPlungerPushed && kPlungerSwipe.holds(touchBeganPoint.y - touchPoint.y)) pushPlunger();
    if (!areAllSet(isInjectionGiven)) return;

    isInjectionGiven.front() = false;  // so that the step ends only once
    withdrawInjector();
    handOver(Injector, PimpleRemover);
    after(kPanelChangeDelay, &TreatmentView::injection_done);
    audio().playEffect("FANTASTIC .mp3");
}

// With the needle on no injury the push is spent all the same.
void TreatmentView::pushPlunger() {
    logDebug("done...");
    injectorPlunger->run(moveBy(kPushSeconds, scaled(4, -5)));
    // Fills from the present level, so the blood of earlier injections stays in the barrel.
    injectorBlood->run(fillTo(kInjectionSeconds, injectorBlood->percentage() + kBloodPerPush));
    withdrawInjector();
    isPlungerPushed = true;
    for (std::size_t k = 0; k < injectionInjuries.size(); ++k) {
        if (!meets(tipProbe, injectionInjuries[k])) continue;
        injectionInjuries[k]->run(scaleTo(kPushSeconds, 0));
        // Runs beside the shrinking and waits just as long, so the injury is moved away only when
        // it has reached zero size.
        injectionInjuries[k]->run(sequence(delay(kPushSeconds), moveTo(0, parkPosition)));
        audio().playEffect("injection give.mp3");
        isInjectionGiven[k] = true;
        injectorGuideLine->hide();
        injectorGuideArrow->hide();
        // One push treats one injury, even if the needle touches two.
        break;
    }
}

void TreatmentView::withdrawInjector() {
    injectorLayer->run(sequence(delay(kInjectionSeconds), stagekit::hide()));
    iconOf(Injector)->run(sequence(delay(kInjectionSeconds), stagekit::show()));
    selectedTool = NoTool;
}

void TreatmentView::movePimpleRemover() {
    carry({0, 100});
    pimpleProbe->setPosition(besideFinger({-20, 200}));
    for (std::size_t k = 0; k < pimples.size(); ++k) {
        if (!meets(pimpleProbe, pimples[k])) continue;
        setLayoutScale(AddParticle(this, "New_pimple.plist", pimples[k]->position(), false, false, kPopZ));
        park(pimpleMarkers[k]);
        audio().playEffect("pimple remove.mp3");
        // The count below relies on a retired pimple no longer meeting the probe, or the next move
        // would count it again.
        retire(pimples[k]);
        pimpleDots[k]->show();
        ++pimplesRemoved;
    }
    if (pimplesRemoved != std::ssize(pimples)) return;

    letGo();
    handOver(PimpleRemover, PimpleWrap);
    // finishIce left the meter full, so it is emptied before wrapPimple starts to advance it.
    progress_tool->setPercentage(0);
}

void TreatmentView::movePimpleWrap() {
    carry({0, 100});
    pimpleProbe->setPosition(besideFinger({10, 200}));
    playRubSound("move pimple wrap.mp3");
    for (std::size_t k = 0; k < pimpleDots.size(); ++k) {
        const bool isHit = meets(pimpleProbe, pimpleDots[k]);
        // Set on every move, so a glow goes out as soon as the wrap leaves its dot.
        pimpleGlows[k]->setVisible(isHit);
        if (isHit) wrapPimple(k);
    }
    if (pimplesWrapped != std::ssize(pimpleDots)) return;

    pimplesWrapped = kWrappingOver;
    park(movingPimpleWrap);
    selectedTool = NoTool;
    setTopButtonsVisible(true);
    handOver(PimpleWrap, Bandage);
    replaceIcons({PimpleRemover, PimpleWrap},
                 {Bandage, Plucker, CottonBowlBack, CottonBalls, CottonBowlFront});
    resetMeter();
    praise();
}

void TreatmentView::wrapPimple(std::size_t k) {
    Sprite* ointment = fadingPimples[k];
    ointment->show();
    ointment->setScale(POSSCALE);
    ointment->setOpacity(fadingPimpleOpacity[k]);
    // The stored value is lowered after it has been shown. From 10, three hits show 10, 5 and 0,
    // and the third one finishes the pimple.
    fadingPimpleOpacity[k] -= kFadePerWrap;
    park(wrapMarkers[k]);
    setMeterVisible(true);
    logPercentage(progress_tool);
    advanceMeter(kWrapHitPercent);
    if (ointment->opacity() > 0) return;

    sparkleAt(pimpleDots[k]);
    parkAll({pimpleGlows[k], ointment});
    retire(pimpleDots[k]);
    ++pimplesWrapped;
}

}  // namespace tovaline
