#include "shell/ShellApplication.h"

#include <algorithm>

#include "bridge/GoogleAnalytics.h"
#include "bridge/demoClass.h"
#include "core/Text.h"
#include "makeover/DressupNew.h"
#include "makeover/MakeUp.h"
#include "salon/HairSalon.h"
#include "salon/HairSalonViewConfig.h"
#include "shell/Language.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"
#include "shell/PictureSizes.h"
#include "shell/SplashActivity.h"
#include "spa/Phase5.h"
#include "treatment/TreatmentView.h"

namespace tovaline {
namespace {

/// Skeleton animations list their flags' names under the numbers from 1000 up to "SpineResetData".
/// That number may be anything, so this walks the keys that exist instead of counting up to it. The
/// file is saved once, at the end: a game stopped before then finds the same keys and starts over.
void resetSkeletonKeys() {
    constexpr int kFirstKey = 1000;
    const int lastKey = settings().getInt("SpineResetData");
    const auto clearFlag = [](const std::string& name) {
        settings().setBool("SpineDataFlag_" + name, false);
    };

    int keysFound = 0;
    for (const std::string& key : settings().keys()) {
        const int number = leadingInt(key).value_or(0);
        if (number < kFirstKey || number > lastKey || key != std::to_string(number)) continue;
        clearFlag(settings().getString(key));
        ++keysFound;
    }
    // Every number without a key names the same flag: the one with the empty name.
    if (lastKey >= kFirstKey + keysFound) clearFlag("");

    settings()
        .setInt("SpineIndex", 1)
        .setBool("IsAppOpenFirsTime_Spine", false)
        .setInt("SpineResetData", kFirstKey)
        .flush();
}

/// The launch is the one place that knows every screen; the screens know each other by these.
void listScreens() {
    setSceneFactory(Destination::Title, &MainScreen::createScene);
    setSceneFactory(Destination::Levels, &LevelScreen::createScene);
    setSceneFactory(Destination::HairSalon, &HairSalon::createScene);
    setSceneFactory(Destination::Spa, &Phase5::createScene);
    setSceneFactory(Destination::Treatment, &TreatmentView::createScene);
    setSceneFactory(Destination::MakeUp, &MakeUp::createScene);
    setSceneFactory(Destination::DressUp, &DressupNew::createScene);
}

void classifyWindow() {
    const Size window = stage().windowSize();
    GlobalSizeX = window.width;
    GlobalSizeY = window.height;
    isIphone6 = window == Size{2208, 1242} || window == Size{1334, 750};
    if (isIphone6 || window == Size{320, 568} || window == Size{640, 1136}) I5_Width = 44;
    isIphone5 = true;
}

void writeAdDefaults() {
    settings().setFloat("AdScaleRatio", 1).flush();
    settings().setFloat("Scale_Ratio", 1).flush();
    settings().setBool("Ad_Gravity_Bottom", true).flush();
}

}  // namespace

ShellApplication::ShellApplication() {
    resetGlobals();
    listScreens();
}

ContextAttributes ShellApplication::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool ShellApplication::launch() {
    if (!stage().hasView()) stage().openView("AndroidSampleProject");
    stage().textures().rememberMadeSizes(shippedPictureSizes());

    settleLanguage();
    demoClass::My_LanguageCodeIs(LanguageID);
    HairSalonViewConfig::Initialize();
    resetSkeletonKeys();
    towerPositions = std::make_unique<Plist>(Plist::load(stage().files(), "MultiLanguage.plist"));
    classifyWindow();
    GoogleAnalytics::setTrackerWithTrackingId(TOVALINE_TRACKING_ID);
    resetSkeletonKeys();
    writeAdDefaults();

    stage().setFrameStatistics(false);
    stage().setFrameInterval(1.0 / 60);
    stage().setDesignSize(kDesignSize);
    stage().setBarColor(kBarColor);
    measureWindow();
    stage().replaceScene(SplashActivity::createScene());
    // While the splash and the menus wait for a tap, each screen's largest picture is made ready, in the
    // order that a child comes to them, so that no door opens on a picture still to be decoded.
    stage().textures().loadAhead({MainScreen::kBackdrop, LevelScreen::kBackdrop, HairSalon::kBackdrop,
                                  Phase5::kBackdrop, TreatmentView::kBackdrop, MakeUp::kBackdrop,
                                  DressupNew::kBackdrop});

    demoClass::Initialize_AdmobBanner();
    demoClass::LoadZYRPromotion();
    return true;
}

// The music is not paused: it plays on in silence.
void ShellApplication::enterBackground() {
    stage().pause();
    audio().pauseAllEffects();
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
}

void ShellApplication::enterForeground() {
    stage().resume();
    audio().resumeAllEffects();
    if (music == 1) audio().setMusicVolume(1);
    if (effects == 1) audio().setEffectsVolume(1);
}

int ShellApplication::getCurrentLanguageID() const {
    return languageIdOf(stage().deviceLanguage());
}

}  // namespace tovaline
