/*
 * Builds the language pop-up and sends the taps of all its buttons through one handler, which
 * tells them apart by tag. The close button removes the pop-up and brings the promotions back. A
 * language button stores the choice, informs the host and shortly afterwards replaces the whole
 * scene with a new title screen.
 */
#include "shell/LanguageSelection.h"

#include "bridge/demoClass.h"
#include "core/Log.h"
#include "kit/Builders.h"
#include "kit/Sounds.h"
#include "shell/MainScreen.h"

namespace tovaline {
namespace {

// A language button's tag is its index.
enum ButtonTag { kBackgroundTag = 1000, kCloseTag = 1001 };

// clang-format off
constexpr std::array<Vec2, PopupLanguageIds.size()> kButtonPositions{{
    {180, 740}, {380, 740}, {580, 740},
    {180, 570}, {380, 570}, {580, 570},
    {180, 400}, {380, 400}, {580, 400},
    {180, 250}, {380, 240},
}};
// clang-format on

}  // namespace

bool LanguageSelection::init() {
    demoClass::ZYRPromotion_ShowHomeScreenPopup(false);
    isMultiLanguagePopupOpen = true;
    demoClass::ZYRPromotion_HideMoreButton();
    logDebug("winSize.height====%f", stage().windowSize().height);

    // The background is a button too, with a tag that the handler ignores, so a tap beside the
    // language buttons has no effect.
    popupBackground = addButton("Complete_PopupBg.png", windowCentre(), kBackgroundTag);
    popupBackground->setScale(1);
    createSprite(popupBackground, "PopUp_Box.png", popupBackground->size().centre() + raised({0, 0}));
    closeButton = addButton("PopUp_Close.png", raised({675, 850}), kCloseTag);
    // The index ties together the picture, the position, the tag and the entry of
    // `PopupLanguageIds`; all four must keep the same order.
    for (int i = 0; i < std::ssize(languageButtons); ++i) {
        languageButtons[i] = addButton(formatted("Language_%d.png", i), raised(kButtonPositions[i]), i);
        setLayoutScale(languageButtons[i], 0.6f);
    }

    claimTouches();
    EnabledKeyBack();
    return true;
}

MenuItem* LanguageSelection::addButton(const std::string& picture, Vec2 position, int tag) {
    MenuItem* button = createButton(
        this, picture, picture, [this](MenuItem* sender) { Button_TouchMethod(sender); }, position.x,
        position.y);
    button->setTag(tag);
    return button;
}

void LanguageSelection::onTouchesEnded(const Touch& /*touch*/) {
    logDebug("POSX*%0.2f,POSY*%0.2f", touchPoint.x, touchPoint.y);
}

// The pop-up does not know which screen opened it, so it clears both pointers.
void LanguageSelection::onLeaveStage() {
    isMultiLanguagePopupOpen = false;
    Language = Language_level = nullptr;
}

void LanguageSelection::Button_TouchMethod(MenuItem* sender) {
    if (sender->tag() == kCloseTag) {
        close();
    } else if (sender->tag() != kBackgroundTag) {
        // The tag is an index and not a language id: tag 2 picks id 10, which is "de".
        pick(PopupLanguageIds[sender->tag()]);
    }
}

void LanguageSelection::close() {
    demoClass::ZYRPromotion_ShowMoreButton();
    TapSound();
    // The level screen opens this pop-up as well, and there the home screen's promotion must stay
    // away.
    if (isMainScreen) demoClass::ZYRPromotion_ShowHomeScreenPopup(true);
    removeFromParent();
}

// The new title screen picks its title picture by `LanguageID`, so the id is set before the scene
// changes. The player lands on the title screen even when the pop-up was opened from the level
// screen.
void LanguageSelection::pick(int languageId) {
    isMultiLanguagePopupOpen = false;
    TapSound();
    LanguageID = languageId;
    saveLanguageChoice(LanguageID);
    demoClass::My_LanguageCodeIs(LanguageID);
    // The timer lets the button's callback return before its scene is replaced.
    after(0.1f, &LanguageSelection::navigate);
}

void LanguageSelection::navigate() {
    stage().replaceScene(MainScreen::createScene());
}

}  // namespace tovaline
