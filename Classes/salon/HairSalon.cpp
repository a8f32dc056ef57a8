/*
 * Builds the hair salon and sets its timers going. init makes the sprites first and then the state
 * that rests on them: the layering walks the strands, and the page and shadow calls come after the
 * tools and bottles. Touches are turned off at once and come back through start_Vocal, which
 * schedules TouchEnable. The overlays made here wait at a parking place until a tool such as the
 * shampoo moves its own.
 */
#include "salon/HairSalon.h"

#include "bridge/GoogleAnalytics.h"
#include "bridge/demoClass.h"
#include "kit/Builders.h"

namespace tovaline {
namespace {

using namespace salon;

constexpr float kGreetingDelay = 1.5f;
constexpr float kGreetingSeconds = 4;
constexpr float kBackKeyDelay = 5;
constexpr float kHintPeriod = 6;

/// Makes up for the tall window, which stretches everything by 1.25.
constexpr float kSquash = 0.8f;
/// Strands nearer to this point start out over those farther from it, like tiles on a roof.
constexpr Vec2 kLayeringPoint{283, 1003};

}  // namespace

bool HairSalon::init() {
    clearHairAndFaceFlags();
    earing_falg = 0;
    demoClass::setMultiTouchOn(false);
    demoClass::ZYRPromotion_ShowHomeScreenPopup(false);
    Touch_Disable();
    after(kGreetingDelay, &HairSalon::start_Vocal);

    addRoom();
    addFace();
    dropBatch = addChild(make<SpriteBatch>("HV_sprywater.png"), kDropZ);
    bubbleBatch = addChild(make<Foam>("HV_ShampooBubble.png"), kBubbleZ);
    addButtons();
    addPanelTools();
    addHintHand();
    addBottles();
    addOverlays();
    addStrands();

    every(kFacePeriod, &HairSalon::Random_Animation);
    ResetAllFlag();
    // Borrowed from the dryer for its layering: a front strand's z is kNearestHairZ less its
    // distance from the point, so one 100 away lies 150 above one 250 away. It needs the strands
    // to exist.
    BlowerMethod(scaled(kLayeringPoint));
    showCurrentPage();
    selectPageLeader();
    every(kHintPeriod, &HairSalon::ShowHint);
    ShowHint();
    SetDefaultHait();
    Check_Shadow();

    claimTouches();
    GoogleAnalytics::sendScreen("zennavora : HairSalon");
    after(kBackKeyDelay, &HairSalon::EnabledKeyBack);
    closeStartGate();
    return true;
}

void HairSalon::addRoom() {
    background = createSprite(this, kBackdrop, windowCentre());
    background->setScaleY(1.1f * POSY);
    toolPanel = createSprite(this, "HV_Tool_Panel.png", scaled(384, 0), kPanelZ);
    toolPanel->setAnchor({0.5f, 0});
    characterLayer = addChild(make<Layer>(), kCharacterZ);
    // 0.8 times the window's stretch of 1.25 is 1, so she keeps her proportions.
    characterLayer->setScaleY(kSquash);
}

void HairSalon::addButtons() {
    addHomeButton(scaled(kHomeButtonPosition), kTopButtonZ);
    addNextButton(scaled(kNextButtonPosition), kTopButtonZ);
    for (Sprite* button : {homeButton, nextActivityButton}) button->setScaleY(kSquash * POSY);
    nextPageArrow = createSprite(this, "HV_Next_Button.png", scaled(718, 80), kArrowZ);
    prevPageArrow = createSprite(this, "HV_Prev_Button.png", scaled(50, 80), kArrowZ);
}

void HairSalon::addOverlays() {
    // Its box is the reach that Shower_Method and HairOilMethod test strands against.
    hitProbe = createSprite(this, "HV_Black_Dot.png", scaled(650, 100), kProbeZ);
    shampooHand = createSprite(this, "HV_ShampooHand.png", parkPosition, kHandZ);
    towelOverlay = createSprite(this, "HV_Towel_On_Face.png", parkPosition, kHandZ);
    showerHead = createSprite(this, "SV_Panel_Shower_Use.png", parkPosition, kHandZ);
    showerHead->setAnchor({1, 0.3f});

    const auto addEmitter = [this](const char* plist, int z) {
        ParticleSystem* emitter = addChild(make<ParticleSystem>(plist), z);
        setLayoutScale(emitter);
        return emitter;
    };
    showerParticle = addEmitter("ShowerI5.plist", kWaterZ);
    // Overrides the layout scale that addEmitter has just set, so it must come after.
    showerParticle->setScale(POSSCALE);
    dryerParticle = addEmitter("drier.plist", kItemZ);
    magicParticle = addEmitter("magic.plist", kItemZ);
}

void HairSalon::start_Vocal() {
    audio().playEffect("I NEED TO TAKE UP THE HAIR TREATMENT.mp3");
    Touch_Disable();
    // The greeting starts at 1.5 seconds, so touches return at 5.5, half a second after the back
    // key.
    after(kGreetingSeconds, &HairSalon::TouchEnable);
}

}  // namespace tovaline
