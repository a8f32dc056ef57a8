// From the finger to the selected tool, and the sounds that go with each.
#include "core/Log.h"
#include "salon/HairSalon.h"

namespace tovaline {
namespace {

using namespace salon;

/// A tool acts at most once for this much travel of the finger.
constexpr float kLeastMove = 10;
constexpr float kAppreciationLockSeconds = 10;
constexpr const char* kDryerSound = "HV_blower.mp3";
constexpr const char* kCurlerSound = "HV_hair design machine sound.mp3";

/// What happens the first time that a tool is used, besides its line.
enum class FirstUse {
    Interrupts,  // all effects stop, the line comes before the work, and praise is locked
    Locks,       // praise is locked
    OnlySpeaks,
    // Has no first line of its own, so praise may come from the very first stroke.
    IsLikeAnyOther,
};

// The band is in layout units times POSY, ends included. Shampooing at 950 * POSY, above the hair,
// makes no rubbing sound.
bool isAtHairHeight(Vec2 point) {
    return point.y >= 370 * POSY && point.y <= 900 * POSY;
}

}  // namespace

// One row says how a tool works and sounds. A null line means that nothing is spoken, and the
// cooldown matters only together with a repeating line.
struct HairSalon::ToolHandling {
    SalonTool tool;
    void (HairSalon::*method)(Vec2);
    const char* loopSound;
    FirstUse firstUse;
    const char* firstUseLine = nullptr;
    const char* repeatingLine = nullptr;
    float cooldown = 0;
};

const HairSalon::ToolHandling& HairSalon::selectedHandling() const {
    using enum FirstUse;
    // Found by tool, so the order of the rows is free, but each selectable tool needs one: the
    // result of the search is dereferenced without a check.
    static constexpr auto kHandlings = std::to_array<ToolHandling>({
        {kShampoo, &HairSalon::Shampoo_Method, "HV_shampoo rub.mp3", Interrupts, "APPLY THE SHAMPOO .mp3"},
        {kTowel, &HairSalon::Towel_Method, "HV_towel.mp3", Interrupts, "WIPE OFF THE HAIR .mp3"},
        {kShower, &HairSalon::Shower_Method, "HV_shower.mp3", Interrupts, "USE THE SHOWER .mp3"},
        {kComb, &HairSalon::CombMethod, "HV_comb.mp3", Locks, "CAREFULLY COMB MY HAIR PLEASE .mp3"},
        {kDryer, &HairSalon::BlowerMethod, kDryerSound, Locks},
        {kScissor, &HairSalon::SccisorMethod, "HV_scissor cut.mp3", Locks, nullptr, "I NEED A HAIR CUT .mp3",
         3},
        {kTrimmer, &HairSalon::TrimmerMethod, "HV_hair trimmer.mp3", Locks, "I WISH TO TRIM MY HAIR .mp3"},
        {kHairOil, &HairSalon::HairOilMethod, "HV_hair restoration.mp3", Locks,
         "WOW MY HAIR LOOKS SO BEAUTIFUL .mp3", "THAT'S THE MAGIC LIQUID .mp3", 5},
        {kStraightener, &HairSalon::StraightMethod, "HV_hair straightener.mp3", Locks,
         "CAN YOU USE THE STRAIGHTNER .mp3"},
        {kCurler, &HairSalon::CurlMethod, kCurlerSound, Locks, "I LOVE CURLS ON MY HAIR .mp3"},
        {kSoftCurler, &HairSalon::SoftCurlMethod, kCurlerSound, IsLikeAnyOther},
        {kColour, &HairSalon::ColorMethod, "HV_spray.mp3", OnlySpeaks, "APPLY NICE HAIR COLOR .mp3"},
        {kRazor, &HairSalon::RazorMethod, "HV_razer.mp3", OnlySpeaks, "USE THE RAZER CAREFULLY .mp3"},
    });
    // There is always exactly one.
    return *std::ranges::find_if(kHandlings, [this](const auto& row) { return isToolSelected[row.tool]; });
}

void HairSalon::onTouchesBegan(const Touch& /*touch*/) {
    if (isStartGateClosed()) return;
    // Strokes are measured from where the finger lands, not from where the last one ended.
    touchBeganPoint = lastMovePoint = touchPoint;
    if (leaveByTopButton()) return;
    if (isToolSelected[kDryer]) switchDryerOn();
    if (isToolSelected[kComb]) hitProbe->setPosition(touchPoint);
}

// The touch that leaves must not go on to use a tool: nothing would be left to stop its sound.
bool HairSalon::leaveByTopButton() {
    if (isTouching(homeButton)) {
        audio().stopAllEffects();
        goHome(kQuickDip);
    } else if (isTouching(nextActivityButton)) {
        goNext(Destination::Spa, kQuickDip);
    } else {
        return false;
    }
    return true;
}

void HairSalon::switchDryerOn() {
    // The regular blink would bring the lash back, so it is paused here and scheduled again in
    // onTouchesEnded, which also cancels the per-frame closing.
    cancel(&HairSalon::EyeAnimation);
    everyFrame(&HairSalon::closeEyes);
    forEachStrand([](const Strand& strand) {
        if (strand.isWide()) strand.flutter();
    });
    // The dryer blows as soon as it is touched down. The later call in useTool then finds the flag
    // cleared and starts no second loop.
    startLoopSound(kDryerSound);
}

void HairSalon::onTouchesMoved(const Touch& /*touch*/) {
    // Distance counts from the last point that was acted on, since shorter moves do not update it.
    // Three moves of 4 in a straight line add up to 12, so the tool acts on the third.
    if (isMultiLanguagePopupOpen || distance(lastMovePoint, touchPoint) < kLeastMove) return;
    lastMovePoint = touchPoint;
    useTool(selectedHandling());
    // Set only by a real stroke. A plain tap leaves it false, and this is how tapPanel tells a
    // pick from the end of a stroke.
    isToolInUse = true;
    setTopButtonsVisible(false);
    isHintEnabled = false;
    withdrawHint(kOpaque);
}

// The first-use line comes before the loop sound in both orders, because for some tools it stops
// all effects and would cut off a loop already running.
void HairSalon::useTool(const ToolHandling& handling) {
    const bool speaksFirst = handling.firstUse == FirstUse::Interrupts;
    prepareTool(handling.tool);
    sayRepeatingLine(handling);
    if (speaksFirst) sayFirstUseLine(handling);
    (this->*handling.method)(touchPoint);
    if (!speaksFirst) sayFirstUseLine(handling);

    if (handling.tool == kShower) logDebug("aaaaaaaaaaaa %d ", canStartLoopSound);
    if (handling.tool == kShampoo && !isAtHairHeight(touchPoint)) {
        // Also arms the flag again, so the sound resumes when the finger returns to the hair.
        stopLoopSound();
    } else {
        startLoopSound(handling.loopSound);
    }
}

void HairSalon::prepareTool(SalonTool tool) {
    if (tool == kShampoo) {
        closeEyes();
        everyFrame(&HairSalon::closeEyes);
    } else if (tool == kShower) {
        // The overlay at the finger takes the place of the panel icon, which onTouchesEnded shows
        // again on the wash page.
        toolIcons[kShowerSlot]->hide();
        showerHead->setPosition(touchPoint);
    } else if (tool == kDryer) {
        closeEyes();
        dryerParticle->setPosition(touchPoint);
        // One strand serves as a weather vane: it points away from the dryer.
        if (const Sprite* vane = FrontHair[1]) dryerParticle->setRotation(vane->rotation());
    }
}

void HairSalon::sayRepeatingLine(const ToolHandling& handling) {
    // The exchange tests and sets the flag in one step, and is skipped for tools without such a
    // line. The flag is shared: after the oil has spoken, the scissors' line waits out the oil's 5
    // seconds too.
    if (!handling.repeatingLine || std::exchange(isLineCoolingDown, true)) return;
    after(handling.cooldown, &HairSalon::EnableSoundFlag);
    audio().playEffect(handling.repeatingLine);
}

void HairSalon::sayFirstUseLine(const ToolHandling& handling) {
    // The first stroke finds the flag false, sets it and goes on to the line below. Later strokes
    // end in this branch, with praise unless it is locked.
    if (handling.firstUse == FirstUse::IsLikeAnyOther || std::exchange(isVocalPlayed[handling.tool], true)) {
        if (isAppreciationLocked) return;
        lockAppreciation();
        RandomAppriciation();
        return;
    }
    if (handling.firstUse == FirstUse::Interrupts) audio().stopAllEffects();
    if (handling.firstUseLine) audio().playEffect(handling.firstUseLine);
    // With OnlySpeaks the lock stays as it was, so praise may follow on the very next step.
    if (handling.firstUse != FirstUse::OnlySpeaks) lockAppreciation();
}

void HairSalon::lockAppreciation() {
    isAppreciationLocked = true;
    after(kAppreciationLockSeconds, &HairSalon::RandomEnable);
}

void HairSalon::startLoopSound(const char* sound) {
    // Called on nearly every step of a stroke, but the flag lets just one loop start. loopSoundId
    // therefore keeps the loop that has to be stopped.
    if (std::exchange(canStartLoopSound, false)) loopSoundId = audio().playEffect(sound, Playing::Looped);
}

void HairSalon::stopLoopSound() {
    audio().stopEffect(loopSoundId);
    canStartLoopSound = true;
}

void HairSalon::onTouchesEnded(const Touch& /*touch*/) {
    // Before openEyes, or the per-frame call would shut the eyes again.
    cancel(&HairSalon::closeEyes);
    openEyes();
    every(kFacePeriod, &HairSalon::EyeAnimation);
    audio().stopEffect(loopSoundId);
    setTopButtonsVisible(true);
    canStartLoopSound = false;
    if (isMultiLanguagePopupOpen) return;

    logDebug("Vec2(%0.2f*POSX, %0.2f*POSY);", touchPoint.x, touchPoint.y);
    // Before tapPanel, because a hidden icon does not count as tapped.
    if (currentPage == kWashPage) toolIcons[kShowerSlot]->show();
    // Must precede tapPanel, whose picks start the slow drying of wet strands; stopped afterwards,
    // it would end at once.
    forEachStrand([](const Strand& strand) { strand.sprite.stopAllActions(); });
    if (!tapPanel()) putToolDown();
}

void HairSalon::putToolDown() {
    parkOverlays();
    // Cleared only after tapPanel has seen it, so the lift that ends a stroke picks nothing and
    // the next tap can.
    isToolInUse = false;
    stopLoopSound();
    hitProbe->setScale(POSSCALE);
    hitProbe->setPosition({454564, 5454});
}

// The overlays are moved far out of sight rather than hidden, so a tool brings its own back just
// by setting the position.
void HairSalon::parkOverlays() {
    shampooHand->setPosition({645564, 564564});
    towelOverlay->setPosition({64445564.0f, 5645464});
    showerHead->setPosition({4545, 564564});
    showerParticle->setPosition({545, 5645464});
    dryerParticle->setPosition({4545, 564564});
    magicParticle->setPosition({4545, 564564});
}

}  // namespace tovaline
