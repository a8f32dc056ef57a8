/*
 * Shows the hub with its drifting clouds and five doors, and leads to the activity behind the door
 * that is touched. A touch stores the door's number in the global `WhichLevel`, and half a second
 * later `Navigate` turns that number back into a destination. The home button and the back key
 * lead to the title screen, and the language button opens the pop-up. Touches, music and the
 * full-screen ad wait for the common start delay.
 */
#include "shell/LevelScreen.h"

#include "bridge/demoClass.h"
#include "kit/Builders.h"
#include "kit/Sounds.h"

namespace tovaline {
namespace {

enum Depth { kSky = 0, kScenery = 1, kBuildingFront = 2, kSparkles = 5000 };

// Positions are in design units. `turnsAtX` is where the cloud ends its drift to the right and
// heads back.
struct Cloud {
    const char* picture;
    Vec2 at;
    float turnsAtX;
};

constexpr std::array kClouds{
    Cloud{"levelscreen_cloud_1.png", {682, 772}, 816},
    Cloud{"levelscreen_cloud_2.png", {766, 932}, 900},
    Cloud{"levelscreen_cloud_3.png", {136, 896}, 900},
};

struct Door {
    const char* picture;
    Vec2 at;
    Destination destination;
};

// `WhichLevel` counts these from 1.
constexpr std::array kDoors{
    Door{"levelscreen_hair_salon.png", {304, 778}, Destination::HairSalon},
    Door{"levelscreen_spa.png", {474, 775}, Destination::Spa},
    Door{"levelscreen_treatment.png", {288, 511}, Destination::Treatment},
    Door{"levelscreen_makeup.png", {481, 511}, Destination::MakeUp},
    Door{"levelscreen_dressup.png", {384, 237}, Destination::DressUp},
};

constexpr float kLanguageButtonScale = 0.8f;
/// The language button's opacity while it takes no tap. The eye cannot tell it from opaque.
constexpr int kBusy = 254;

}  // namespace

bool LevelScreen::init() {
    announce("zennavora : LevelScreen");
    isMainScreen = false;
    isLevelScreen = true;

    // Created before any touch can arrive, since `chooseActivity` uses it without a check.
    particleSetup = addChild(ParticleSetup::create(), kSparkles);
    SettouchEnableWithDuration(kStartDelay);
    after(kStartDelay, &LevelScreen::Start_Vocal);
    addScenery();
    addButtons();
    // Comes after `addScenery`, because on the tall layout it stretches `background`, which must
    // exist by then.
    finishSetUp();
    after(kStartDelay, &LevelScreen::show_banner);
    return true;
}

void LevelScreen::addScenery() {
    background = createSprite(this, kBackdrop, windowCentre(), kSky);
    const Vec2 topCentre = stage().windowSize().at({0.5f, 1});
    AddParticle(this, "SkyParticle.plist", topCentre, false, false, kScenery)->setScale(POSSCALE);

    for (std::size_t i = 0; i < kClouds.size(); ++i) {
        const auto& [picture, at, turnsAtX] = kClouds[i];
        clouds[i] = createSprite(this, picture, scaled(at), kScenery);
        // A cloud takes 20 seconds to its turning point and 20 to x = -200, then rests for 2. From
        // the second round on it starts at -200 and no longer at its first position.
        clouds[i]->run(
            forever(sequence(moveTo(20, scaled(turnsAtX, at.y)), moveTo(20, scaled(-200, at.y)), delay(2))));
    }
    createSprite(this, "levelscreen_tree_1.png", scaled(108, 916), kScenery);
    createSprite(this, "levelscreen_Bilding.png", scaled(384, 505), kScenery);
    // Lies one depth above the doors, which share `kScenery` with the building behind them.
    createSprite(this, "levelscreen_Bilding_1.png", scaled(412, 512), kBuildingFront);
}

void LevelScreen::addButtons() {
    // An icon has the index of its door, so a touched icon gives the number of its activity.
    // `activityIcons` must have room for every row of `kDoors`, just as `clouds` must for
    // `kClouds`.
    for (std::size_t i = 0; i < kDoors.size(); ++i) {
        activityIcons[i] = createSprite(this, kDoors[i].picture, scaled(kDoors[i].at), kScenery);
    }
    languageButton = createSprite(this, "MainScreen_mulity.png", raised({142, 972}), kScenery);
    languageButton->setScale(kLanguageButtonScale);
    homeButton = createSprite(this, "levelscreen_home.png", raised({57, 972}), kScenery);
    wiggle(languageButton);
    wiggle(homeButton);
}

void LevelScreen::Start_Vocal() {
    demoClass::ZYRPromotion_ShowMoreButton();
    audio().stopMusic();
    audio().playMusic("LEVEL  SCREEN.mp3", Playing::Looped);
}

void LevelScreen::show_banner() {
    demoClass::ShowFullScreenAd();
}

void LevelScreen::Tap_Sound() {
    TapSound();
}

void LevelScreen::Navigate() {
    demoClass::ZYRPromotion_HideMoreButton();
    // `WhichLevel` is a global that counts from 1, so it is checked before it becomes an index: 3
    // opens `kDoors[2]`, the treatment, while 0 or 6 opens nothing.
    if (WhichLevel < 1 || WhichLevel > std::ssize(kDoors)) return;
    stage().roundFadeTo(makeScene(kDoors[WhichLevel - 1].destination), 0.2f);
}

void LevelScreen::onTouchesBegan(const Touch& /*touch*/) {
    for (int i = 0; i < std::ssize(activityIcons); ++i) {
        if (isTouching(activityIcons[i])) chooseActivity(i);
    }
    // This button rests at a scale of its own, so the shared test, which compares the scale with
    // `POSX`, does not suit it. Its opacity tells whether it is free.
    if (isTouching(languageButton) && languageButton->opacity() == kOpaque) chooseLanguage();
    if (isTouchingRestingButton(homeButton)) goToTitle();
}

void LevelScreen::chooseActivity(int index) {
    Tap_Sound();
    // Without this a second touch could change `WhichLevel` during the half second before
    // `Navigate` reads it.
    Touch_Disable();
    particleSetup->ResetParticle(false, activityIcons[index]->position(), 0.1f);
    WhichLevel = index + 1;
    demoClass::ZYRPromotion_HideMoreButton();
    after(0.5f, &LevelScreen::Navigate);
}

void LevelScreen::chooseLanguage() {
    demoClass::ZYRPromotion_HideMoreButton();
    languageButton->setOpacity(kBusy);
    // The dip takes 0.4 seconds and the delay 1, after which the instant fade makes the button
    // opaque and so ready for taps again.
    languageButton->run(sequence(dip(kLanguageButtonScale, 0.7f), delay(1), fadeIn(0)));
    Language_level = openLanguagePopup();
}

void LevelScreen::goToTitle() {
    Tap_Sound();
    homeButton->run(sequence(dip(1, 0.9f), delay(1)));
    Touch_Disable();
    stopListening();
    stage().roundFadeTo(makeScene(Destination::Title), kFadeSeconds);
}

// Any key counts as the back key here.
void LevelScreen::onKeyReleased(int /*keyCode*/) {
    // With the pop-up open, the key closes just that; the next press leaves the screen.
    if (closeLanguagePopup()) return;
    shutDown();
    stage().roundFadeTo(makeScene(Destination::Title), kFadeSeconds);
}

}  // namespace tovaline
