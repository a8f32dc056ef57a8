// From the finger to the tools: picking one, dragging it and putting it back.
#include "core/Log.h"
#include "kit/QvActions.h"
#include "spa/Phase5.h"

namespace tovaline {

using namespace spa;

namespace {

// Longer than kQuickFlight, so by the time touches come back at 0.5 s the tool has landed at 0.3 s
// and its icon can be picked again.
constexpr float kPauseAfterRelease = 0.5f;
constexpr float kQuickFlight = 0.3f;
constexpr float kSlowFlight = 0.5f;

/// Small things would vanish under the finger, so they appear above it until it first moves.
constexpr std::array kLiftedTools{kLeftSlice,  kRightSlice, kLeftCream,
                                  kRightCream, kGlowSponge, kShinerSponge};
constexpr float kLift = 150;
// Unlike kLift, this is added on every move, so the strip stays above the finger for the whole
// drag.
constexpr Vec2 kNoseStripLift{0, 60};

// The two slices share the flag isCucumberTaken, as the two blemish removers share
// isPickToolTaken.
bool isSlice(SpaTool tool) {
    return tool == kLeftSlice || tool == kRightSlice;
}

bool isBlemishRemover(SpaTool tool) {
    return tool == kPimpleRemover || tool == kCotton;
}

}  // namespace

void Phase5::onTouchesBegan(const Touch& /*touch*/) {
    // Cancelled first so that update is scheduled once, however many touches begin.
    cancel(&Phase5::update);
    everyFrame(&Phase5::update);
    if (isStartGateClosed()) return;

    if (isTouching(homeButton)) {
        // Effects are stopped before leaving, so that a looping tool sound does not carry on.
        audio().stopAllEffects();
        goHome(kQuickDip);
    }
    if (isTouching(nextActivityButton)) goNext(Destination::Treatment, kQuickDip);

    // A second finger must not take the place of the tool in hand, which would never be put back.
    if (selectedTool == kEmptyHand) {
        touchArrow(nextPageArrow, +1);
        touchArrow(prevPageArrow, -1);
        const Sprite* strip = image_toolMove[kNoseStrip];
        // A strip on the face is no longer in hand, because layInPlace emptied it. A new touch on
        // the strip therefore pulls it off, while its icon stays away until then.
        if (isTouching(strip) && strip->tag() == kOnFace) pullNoseStrip();
    }
    touchIcons();
}

// Where icons overlap, as the two eye creams do, the first one wins.
void Phase5::touchIcons() {
    for (const MovingTool& candidate : kMovingTools) {
        const Sprite* icon = toolIcons[candidate.tool];
        // Icons in use or on other pages have scale 0 and cannot be hit, while disabled ones and
        // decorations fail the opacity test.
        if (!isTouching(icon) || icon->opacity() != kUsable) continue;
        if (isBlemishRemover(candidate.tool)) ringBlemishes(candidate.tool);
        // Tested again for each candidate: once a pick fills the hand, later icons under the same
        // finger are passed over. The rings above are drawn even when the hand is full.
        if (selectedTool == kEmptyHand) pick(candidate.tool);
    }
}

// Does what is special to a tool and leaves the common part to toolBegan. Tools without a case of
// their own just go into the hand.
void Phase5::pick(SpaTool tool) {
    switch (tool) {
        case kMaskBrush: return pickBrush(kDirtMask);
        case kDotBrush: return pickBrush(kDotMask);
        case kMaskShower:
        case kDotShower:
            loopSound("Shower.mp3");
            toolBegan(tool, true);
            return aimShower();
        case kSliceShower:
            toolBegan(tool, true);
            aimShower();
            return loopSound("Shower.mp3");
        case kLeftSlice:
        case kRightSlice: return pickSlice(tool);
        case kPimpleRemover:
        case kCotton:
            // The flag is set by the first pick and cleared in onTouchesEnded, so a further pick
            // before the release does nothing.
            if (!std::exchange(isPickToolTaken, true)) toolBegan(tool, true);
            return;
        case kLeftCream: remark("REMOVE THE DARK CIRCLES .mp3"); return toolBegan(tool, true);
        case kTweezers: EyeClose(); return toolBegan(tool, true);
        case kSteamer:
            instruct(kTakeSteam);
            toolBegan(tool, true);
            return loopSound("steam machine.mp3");
        case kNoseStrip: return pickNoseStrip();
        case kSpray: toolBegan(tool, true); return reset();
        case kGlowSponge:
        case kShinerSponge:
            loopSound(tool == kGlowSponge ? "glow bottle.mp3" : "Shiner bottle.mp3");
            toolBegan(tool, true);
            // The sponges start from a bare face: masks, water and patches are undone just as on a
            // page turn.
            return resetAllInNextPrev();
        default: return toolBegan(tool, true);
    }
}

// The icon is shrunk to nothing rather than hidden, which also keeps it from being hit. flyBack
// restores the scale, so each successful call needs a matching toolEnd, or the icon stays away.
void Phase5::toolBegan(SpaTool tool, bool tapSound) {
    if (!image_toolMove[tool]) return;
    TapSound(tapSound);
    setTopButtonsVisible(false);
    selectedTool = tool;
    const bool isLifted = std::ranges::count(kLiftedTools, tool) > 0;
    image_toolMove[tool]->setPosition(touchPoint + scaled(0, isLifted ? kLift : 0));
    toolIcons[tool]->setScale(0);
}

void Phase5::onTouchesMoved(const Touch& /*touch*/) {
    // Laying a patch empties the hand in the middle of a drag, so the remaining moves of that
    // finger must be ignored.
    if (selectedTool == kEmptyHand) return;
    const Vec2 lift = selectedTool == kNoseStrip ? kNoseStripLift : Vec2{};
    // The sprite moves before use() runs, because the patches are tested by the sprite's own box.
    image_toolMove[selectedTool]->setPosition(touchPoint + lift);
    use(selectedTool);
}

// Runs on every move, so whatever it calls must bear repeating. The instructions do, as each is
// spoken at most once a visit.
void Phase5::use(SpaTool tool) {
    switch (tool) {
        case kMaskBrush: return paint(kDirtMask);
        case kMaskShower:
            // Whatever is being said is cut short only until the shower line has been played.
            // Later moves leave the current voice alone.
            if (!isVocalPlayed[kTakeShower]) audio().stopEffect(vocalId);
            instruct(kTakeShower);
            return shower(kDirtMask);
        case kMaskTowel: instruct(kWipeFace); return wipe(kDirtMask);
        case kDotBrush: return paint(kDotMask);
        case kDotShower: return shower(kDotMask);
        case kDotTowel: return wipe(kDotMask);
        case kLeftSlice:
        case kRightSlice: return laySlice(tool);
        case kSliceShower: return rinseSlices();
        case kPimpleRemover:
        case kCotton: return removeBlemishes(tool);
        case kLeftCream:
        case kRightCream: return layCream(tool);
        case kTweezers: return pluckBrows();
        case kNoseStrip: return layNoseStrip();
        case kSpray: return spray();
        // The steamer and the sponges work by being held. Their completions are cancelled in
        // onTouchesEnded, so lifting the finger too early earns nothing.
        case kSteamer: return holdAgainstFace(steamParticle, {0, 246}, &Phase5::steamComplition);
        case kGlowSponge: return holdAgainstFace(glowParticle, {0, 31}, &Phase5::powerComplition1);
        case kShinerSponge: return holdAgainstFace(shinerParticle, {0, 65}, &Phase5::powerComplition2);
        default: return;
    }
}

void Phase5::onTouchesEnded(const Touch& /*touch*/) {
    TouchOff();
    after(kPauseAfterRelease, &Phase5::TouchOn);
    // Both flags are decided from selectedTool, so this must come before toolEnd, which empties
    // the hand.
    if (isBlemishRemover(selectedTool)) isPickToolTaken = false;
    if (isSlice(selectedTool)) isCucumberTaken = false;
    setTopButtonsVisible(true);
    for (HintAnimation* hint : hintAnimations) hint->HideRoundHint();
    cancel(&Phase5::steamComplition);
    cancel(&Phase5::powerComplition1);
    cancel(&Phase5::powerComplition2);
    // After a patch has snapped into place the hand is already empty. No sprite flies back then,
    // but particles and probes are still parked.
    toolEnd(selectedTool, true);
    ++m;
    logDebug("{%2.0f,%2.0f},", touchPoint.x, touchPoint.y);
}

void Phase5::toolEnd(SpaTool tool, bool done) {
    if (image_toolMove[tool]) {
        // Her eyes stay shut while a slice lies on them and none has been washed off. With both
        // on, rinsing the first finds two on the face and none washed, so they stay shut. For the
        // second, one is already washed off and they open.
        const bool isRestingUnderSlices = slicesTagged(kOnFace) > 0 && slicesTagged(kWashedOff) == 0;
        if (isRestingUnderSlices) {
            isCucumberTaken = false;
        } else {
            EyeOpen();
        }
        flyBack(tool, 0, kQuickFlight);
    }
    // rinse passes false when it sends a slice back, because the shower is still in hand and must
    // go on working.
    if (!done) return;
    park(steamParticle);
    emptyHand();
}

// The version for patches: it leaves the eyes alone and can wait first. For the creams the delay
// is 1.5 s, so they lift off then and their icons return at 1.5 + 0.5 = 2 s.
void Phase5::toolEnd(SpaTool tool, bool done, float delaySeconds) {
    if (image_toolMove[tool]) flyBack(tool, delaySeconds, kSlowFlight);
    if (done) emptyHand();
}

void Phase5::flyBack(SpaTool tool, float delaySeconds, float flightSeconds) {
    Sprite* icon = toolIcons[tool];
    image_toolMove[tool]->run(
        sequence(delay(delaySeconds), moveTo(flightSeconds, icon->position()), place(parkPosition)));
    // Waits as long as the flight takes and then appears at once, so the icon takes over just as
    // the moving sprite is parked.
    icon->run(sequence(delay(delaySeconds + flightSeconds), scaleTo(0, 1)));
    // finishCucumbers fades the slices out, so their opacity is restored here for the next use.
    for (const SpaTool slice : kSlices) image_toolMove[slice]->setOpacity(kOpaque);
}

void Phase5::emptyHand() {
    for (Node* probe : {hitProbe, hitProbe2, showerProbe, eraserBrush}) park(probe);
    for (Node* particles : {showerParticle, glowParticle, shinerParticle}) park(particles);
    // The chunk ends now: left running, its timer would cut off the sound of the next tool.
    cancel(&Phase5::startSound);
    startSound();
    // From here on arrows and icons respond again, and moves of the finger are ignored.
    selectedTool = kEmptyHand;
}

void Phase5::Touch_Method(float seconds) {
    TouchOff();
    // Drops a TouchOn still waiting from an earlier release, which would otherwise end this longer
    // pause too soon.
    cancel(&Phase5::TouchOn);
    after(seconds, &Phase5::TouchOn);
}

void Phase5::Touch_End_MovingSprite(Sprite* sprite, Vec2 point) {
    // The pause of 0.4 s outlasts the flight of 0.3 s, so no touch can interfere before the sprite
    // has arrived.
    Touch_Method(0.4f);
    sprite->run(sequence(moveTo(kQuickFlight, point), QvZorderChange::create(1)));
}

}  // namespace tovaline
