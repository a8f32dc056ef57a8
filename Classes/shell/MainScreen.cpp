/*
 * Shows the title screen with the blinking girl, the swinging title and the buttons that lead on.
 * Set-up puts the shared flags in order first, since the layout and the title depend on them, then
 * adds the pictures, and starts music and promotions after a delay. Play leads to the level
 * screen, while a touch on the title repeats its spoken name. The settings overlay calls back into
 * this screen to hide its buttons while a picture is taken.
 */
#include "shell/MainScreen.h"

#include <algorithm>

#include "bridge/demoClass.h"
#include "core/Log.h"
#include "kit/Builders.h"
#include "shell/Language.h"
#include "shell/LevelScreen.h"
#include "shell/SettingPanel.h"

namespace tovaline {
namespace {

// The eyes lie under the body and show through its openings.
enum Depth { kBehindGirl = 1, kGirl = 2, kSettings = 10000, kSparkles = 50000 };

struct Decoration {
    const char* picture;
    Vec2 at;
};

constexpr std::array kDecorations{
    Decoration{"MainScreen_face-dot.png", {406, 360}},
    Decoration{"MainScreen_moving_sponge.png", {500, 317}},
    Decoration{"MainScreen_face_pimple.png", {414, 460}},
    Decoration{"MainScreen_face_pimple.png", {404, 257}},
    Decoration{"MainScreen_face_pimple.png", {327, 310}},
    Decoration{"MainScreen_injector_1.png", {288, 272}},
    Decoration{"MainScreen_injector_blood.png", {293, 271}},
    Decoration{"MainScreen_injector_2.png", {265, 228}},
    Decoration{"MainScreen_injector_3.png", {283, 259}},
};

/// The tall layout moves the girl and the bottom buttons down by as much as it raises the top.
Vec2 lowered(Vec2 design) {
    // The rise is subtracted after scaling, so it is in window units and not in design units.
    return scaled(design) - Vec2{0, static_cast<float>(I5_Height)};
}

std::string titlePicture() {
    // A device may run in a language that the pop-up does not offer. Id 19 has its own title
    // picture, but id 9 has none and gets the English one, number 13.
    const bool hasOwnTitle = std::ranges::count(PopupLanguageIds, LanguageID) > 0;
    return formatted("MainScreen_title_%d.png", hasOwnTitle ? LanguageID : kEnglish);
}

}  // namespace

bool MainScreen::init() {
    announce("zennavora : MainScreen");
    whichLevel = kScreenId;
    isMainScreen = true;
    isLevelScreen = false;
    // `TitleEnable` lifts this 2.9 seconds after `Start_Vocal`, which itself waits a second, so
    // the title answers touches after about 3.9 seconds.
    isTitleLocked = true;
    // Must come before anything is placed, because `lowered` reads it; set later, it would leave
    // the girl where the short layout has her.
    if (isIphone5) I5_Height = kTallLayoutRise;
    clearHairAndFaceFlags();
    EaringFlag = 0;

    addSettings();
    after(kStartDelay, &MainScreen::Start_Vocal);
    after(kStartDelay, &MainScreen::LoadZYR);
    SettouchEnableWithDuration(kStartDelay);

    particleSetup = addChild(ParticleSetup::create(), kSparkles);
    background = createSprite(this, kBackdrop, windowCentre(), kBehindGirl);
    addGirl();
    addTitleAndButtons();

    // Any value but 1 counts as off. The volumes are set before `Start_Vocal` fires, so a player
    // who switched the music off does not hear it begin.
    audio().setMusicVolume(music == 1 ? 1 : 0);
    audio().setEffectsVolume(effects == 1 ? 1 : 0);
    finishSetUp();
    return true;
}

void MainScreen::addSettings() {
    Main_setting = addChild(SettingPanel::create(), kSettings);
    // Screen 0 puts the gear on the left and lets its fan drop downwards. There are no
    // neighbouring screens to step to.
    Main_setting->setSettingPanel(false, false, 0);
    Main_setting->setPosition(raised({0, 0}));
}

void MainScreen::addGirl() {
    createSprite(this, "MainScreen_shining.png", raised({383, 640}), kGirl);
    characterBody = createSprite(this, "MainScreen_character.png", lowered({397, 512}), kGirl);
    eyeWhite = createSprite(this, "MainScreen_eye_back.png", lowered({404, 398}), kBehindGirl);
    eyeBallLeft = createSprite(this, "MainScreen_eye_left.png", lowered({340, 403}), kBehindGirl);
    eyeBallRight = createSprite(this, "MainScreen_eye_right.png", lowered({465, 403}), kBehindGirl);
    eyeLash = createSprite(this, "MainScreen_eye_lash.png", lowered({401, 406}), kGirl);
    for (const auto& [picture, at] : kDecorations) createSprite(this, picture, lowered(at), kGirl);

    const Ref<Action> blinkAnimation =
        animate({"MainScreen_eye_lash.png", "MainScreen_eye_animation.png", "MainScreen_eye_lash.png"}, 0.2f);
    // The pause of 2 to 4 seconds is drawn once, when the action is built, so she blinks at a
    // steady pace until the screen is left. The animation ends on the lash picture that it began
    // with, which is the one shown during the pause.
    eyeLash->run(forever(sequence(delay(2 + 2 * chance().fraction()), blinkAnimation)));
}

void MainScreen::addTitleAndButtons() {
    titleImage = createSprite(this, titlePicture(), scaled(397, 845), kGirl);
    playButton = createSprite(this, "MainScreen_play.png", lowered({399, 180}), kGirl);
    languageButton = createSprite(this, "MainScreen_mulity.png", lowered({716, 152}), kGirl);
    startTitleLoop();
    wiggle(playButton);
    wiggle(languageButton);
}

void MainScreen::startTitleLoop() {
    // `sayTitleAgain` restarts the loop in mid-swing. Without the stop, two loops would pull at
    // the same scale and rotation. The steps aim at fixed values, so the title needs no reset; one
    // round lasts 3.5 seconds.
    titleImage->stopAllActions();
    titleImage->run(forever(sequence(scaleTo(0.5f, 0), scaleTo(0.5f, POSSCALE), rotateTo(0.5f, -5),
                                     rotateTo(0.5f, 5), rotateTo(0.5f, 0), delay(1))));
}

void MainScreen::setControlsVisible(bool visible) {
    playButton->setVisible(visible);
    languageButton->setVisible(visible);
    if (visible) {
        Main_setting->ShowSettingPanel();
    } else {
        Main_setting->HideSettingPanel();
    }
}

void MainScreen::Start_Vocal() {
    // Also runs when the title is repeated, so the track may already be playing and is started
    // afresh.
    audio().stopMusic();
    audio().playMusic("main screen  music.mp3", Playing::Looped);
    audio().playEffect("TOVALINE.mp3");
    after(2.9f, &MainScreen::TitleEnable);
}

void MainScreen::LoadZYR() {
    demoClass::ZYRPromotion_ShowHomeScreenPopup(true);
    demoClass::ZYRPromotion_ShowMoreButton();
}

void MainScreen::Navigation() {
    stage().roundFadeTo(LevelScreen::createScene(), kFadeSeconds);
}

void MainScreen::onTouchesBegan(const Touch& /*touch*/) {
    if (isTouchingRestingButton(languageButton)) {
        languageButton->run(sequence(dip(1, 0.9f), delay(1)));
        Language = openLanguagePopup();
    }
    if (isTouchingRestingButton(playButton)) play();
    // The background serves as a clock: `sayTitleAgain` gives it a delay of 3 seconds, and while
    // that runs the title takes no touch. The lock covers the first announcement, before any such
    // delay exists.
    if (isTouching(titleImage) && !background->isRunningAction() && !isTitleLocked) sayTitleAgain();
}

void MainScreen::play() {
    demoClass::ZYRPromotion_HideMoreButton();
    // The scene changes when the dip ends, after 0.4 seconds. Touches are off from now on, so play
    // cannot be started twice.
    playButton->run(sequence(dip(1, 0.9f), call([this] { Navigation(); })));
    particleSetup->ResetParticle(false, playButton->position(), 0.1f);
    Touch_Disable();
}

void MainScreen::sayTitleAgain() {
    Start_Vocal();
    isTitleLocked = true;
    // Nothing moves on the screen for this; it only makes `isRunningAction` true for 3 seconds.
    background->run(delay(3));
    startTitleLoop();
}

// Any key counts as the back key here.
void MainScreen::onKeyReleased(int /*keyCode*/) {
    if (closeLanguagePopup()) {
        // The pop-up put this promotion away when it opened, and `closeLanguagePopup` brings back
        // only the More button.
        demoClass::ZYRPromotion_ShowHomeScreenPopup(true);
    } else {
        demoClass::getInstance();
    }
}

}  // namespace tovaline
