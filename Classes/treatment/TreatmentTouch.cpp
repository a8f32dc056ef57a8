// Picking a tool up, carrying it and putting it back.
#include "treatment/TreatmentLayout.h"
#include "treatment/TreatmentView.h"

namespace tovaline {

using namespace treatment;

// Turns each touch into the use of one tool. The beginning picks from the panel, and
// startSelectedTool brings out the step's hint, markers and spoken line; moves go to the method of
// the tool in hand; the end puts it back through putBackSelectedTool and letGo. What is in hand
// follows from selectedTool together with the icon's tag. The ice bowl stands apart: it stays
// selected between touches, and movingIce bears the tag for it.
void TreatmentView::onTouchesBegan(const Touch& touch) {
    injectorTouchPoint = injectorLayer->fromWindow(touch.location);
    panelTouchPoint = toolPanelLayer->fromWindow(touch.location);
    if (isStartGateClosed()) return;
    touchBeganPoint = swipeStartPoint = touchPoint;

    if (isTouching(homeButton)) goHome(kSlowDip);
    if (isTouching(nextActivityButton)) goNext(Destination::MakeUp, kSlowDip);
    pickFromPanel();
    startSelectedTool();
}

void TreatmentView::startSelectedTool() {
    const auto isUnderFinger = [this](TreatmentTool tool) {
        return iconOf(tool)->box().contains(panelTouchPoint);
    };
    if (selectedTool == NoTool) return;
    // The ice bowl stays selected between touches, so being selected does not mean just picked.
    if (isIceBowl(selectedTool) &&
        std::ranges::none_of(std::array{IceBowlBack, IceCubes, IceBowlFront}, isUnderFinger)) {
        return;
    }
    if (selectedTool == Injector) {
        if (!isUnderFinger(Injector)) return;
        isPlungerPushed = false;
        // The line counts as played once sayOnce below has run, so she turns sad at the first pick
        // only.
        if (!isVocalPlayed[kInjectorLine]) Sad_Animation();
    }
    // The tool is tested first so that picking another one does not use up the flag. The exchange
    // clears it, so one request leads to one bake.
    if (selectedTool == Plucker && std::exchange(isInjuryRebakeDue, false)) Visit_Render();
    if (selectedTool == WaxingBox) startWaxing();

    const Step step = stepOf(selectedTool);
    step.hint->show();
    for (Sprite* marker : step.markers) marker->show();
    (isIceBowl(selectedTool) ? movingIce : iconOf(selectedTool))->setTag(kPicked);
    sayOnce(step.line);
}

// A step that finishes empties the hand, so one move never works two tools. The swipes need no tool.
void TreatmentView::onTouchesMoved(const Touch& touch) {
    // Only the injector's point follows the finger. panelTouchPoint keeps the place where the
    // touch began.
    injectorTouchPoint = injectorLayer->fromWindow(touch.location);
    if (isIceBowl(selectedTool)) moveIce(touch);
    if (isInHand(Injector)) moveInjector();
    testPlunger();
    if (isInHand(PimpleRemover)) movePimpleRemover();
    if (isInHand(PimpleWrap)) movePimpleWrap();
    if (isInHand(Bandage)) moveBandage();
    testBandageSwipes();
    if (isInHand(Plucker)) movePlucker(touch);
    if (isInHand(Laser)) moveLaser(touch);
    if (isInHand(Sponge)) moveSponge(touch);
    if (isInHand(HairRemover)) moveHairRemover();
    if (isInHand(Spray)) moveSpray();
    if (isInHand(Towel)) moveTowel(touch);
    moveWaxing(touch);
}

void TreatmentView::onTouchesEnded(const Touch& /*touch*/) {
    logTouchPoint();
    setTopButtonsVisible(true);
    audio().stopEffect(loopSoundId);
    movingIce->setTag(kUnpicked);
    movingIce->hide();
    iceMarker->hide();
    toolHints.front()->hide();
    // The ice is tidied away above because its bowl must stay selected. NoTool is kept out because
    // its value, 100, is no slot: the panel has 17.
    if (selectedTool != NoTool && !isIceBowl(selectedTool)) putBackSelectedTool();
}

void TreatmentView::putBackSelectedTool() {
    const Step step = stepOf(selectedTool);
    step.hint->hide();
    for (Sprite* marker : step.markers) marker->hide();
    switch (selectedTool) {
        case Injector: iconOf(Injector)->setTag(kUnpicked); break;
        case Plucker:
            // The cotton is dropped too, so it has to be picked up again with the next touch.
            isCottonPicked = false;
            movingPlucker->setRotation(kEmptyPluckerAngle);
            movingPlucker->setTexture(kEmptyPlucker);
            break;
        case Laser:
            switchOffLaserRay();
            for (Sprite* marker : rashMarkers) marker->stopAllActions();
            break;
        case HairRemover: set_eybroetool(); break;
        case WaxingBox: setMeterVisible(false); break;
        default: break;
    }
    // Must come last, since it empties selectedTool, which the switch above still reads.
    letGo();
}

// The tag alone would not do: an icon may still be tagged from an earlier pick when another tool
// is selected.
bool TreatmentView::isInHand(TreatmentTool tool) const {
    return selectedTool == tool && iconOf(tool)->tag() == kPicked;
}

// Needs a selected tool. The offset is in layout units, which besideFinger scales before adding it
// to the touch point.
void TreatmentView::carry(Vec2 offset) {
    const Step step = stepOf(selectedTool);
    setTopButtonsVisible(false);
    step.resting->hide();
    step.moving->show();
    step.moving->setPosition(besideFinger(offset));
}

void TreatmentView::letGo() {
    // The exchange empties the hand and still yields the step of the tool that was in it. A second
    // call in a row would ask for the step of NoTool.
    const Step step = stepOf(std::exchange(selectedTool, NoTool));
    setTopButtonsVisible(true);
    step.resting->show();
    step.moving->hide();
}

}  // namespace tovaline
