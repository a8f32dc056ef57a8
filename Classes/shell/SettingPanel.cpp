/*
 * Runs the settings overlay: a gear in an upper corner from which a fan of buttons slides out, and
 * optional buttons to the previous and next screen. `setSettingPanel` must come first, as it
 * stores the screen id and builds the menu that the other methods use. The id selects an
 * `Arrangement`, which fixes the gear's side, the fan's direction and the wait before its buttons
 * take taps. All taps arrive in `ActionOnSettingPanel`, which finds the item from the tag.
 */
#include "shell/SettingPanel.h"

#include <cmath>

#include "bridge/demoClass.h"
#include "core/Log.h"
#include "kit/Sounds.h"
#include "scene/RenderTarget.h"
#include "shell/MainScreen.h"

namespace tovaline {
namespace {

/// A button's tag is this plus its `Item`.
constexpr int kFirstTag = 1000;
// `arrangementOf` waits at least this long before the fan's buttons are enabled, so none takes a
// tap while it slides out.
constexpr float kFanSeconds = 1;

struct Arrangement {
    bool isOnTheRight = false;
    Vec2 fanDirection = {};  // none: the gear only pulses
    float enabledAfter = 0;
};

Arrangement arrangementOf(int screenId) {
    switch (screenId) {
        case 0: return {.isOnTheRight = false, .fanDirection = {0, -1}, .enabledAfter = 1};
        case 1: return {.isOnTheRight = false, .fanDirection = {1, 0}, .enabledAfter = 2};
        case 2: return {.isOnTheRight = true, .fanDirection = {0, -1}, .enabledAfter = 1};
        case 3: return {.isOnTheRight = true, .fanDirection = {-1, 0}, .enabledAfter = 2};
        // Any other screen has the gear on the left and no fan.
        default: return {};
    }
}

// Squeezes the width to 0.9 and returns to the layout's scale in 0.2 seconds. With the default
// height the button keeps its full height.
void pulse(MenuItem* button, float height = 1) {
    button->run(sequence(scaleTo(0.1f, 0.9f * POSX, height * POSY), scaleTo(0.1f, POSX, POSY)));
}

}  // namespace

void SettingPanel::setSettingPanel(bool withPrevious, bool withNext, int screenId) {
    this->screenId = screenId;
    panelMenu = addChild(make<Menu>());

    const auto [width, height] = stage().windowSize();
    const Vec2 corner{arrangementOf(screenId).isOnTheRight ? width - 55 * POSX : 55 * POSX,
                      height - 60 * POSY};
    // The gear comes last, so that the others come out from under it.
    for (const Item item : {kMusicSwitch, kSoundSwitch, kPictureButton, kSpareButton, kGear}) {
        panelItems[item] = addButton(formatted("Setting_%d_1.png", item + 1), item, corner);
    }
    // Scale 0 keeps the items out of sight until `openFan` first gives them their size. After that
    // a closed fan is hidden only by lying under the gear.
    for (MenuItem* item : fan()) item->setScale(0);
    addStepButtons(withPrevious, withNext);

    showSwitches();
    DisabledPanel();
}

MenuItem* SettingPanel::addButton(const std::string& picture, Item item, Vec2 position) {
    auto button =
        make<MenuItem>(picture, picture, [this](MenuItem* sender) { ActionOnSettingPanel(sender); });
    button->setPosition(position);
    setLayoutScale(button.get());
    return panelMenu->addChild(button, 0, kFirstTag + item);
}

// One stands beside the gear, out of the fan's way, and the other at the far edge of the gear's row.
void SettingPanel::addStepButtons(bool withPrevious, bool withNext) {
    const Arrangement arrangement = arrangementOf(screenId);
    const Rect gear = panelItems[kGear]->box();
    const float inwards = arrangement.isOnTheRight ? -1 : 1;
    // A fan that runs sideways would cover a button next to the gear, so there the button goes
    // below it, as on screen 1. On screen 2 the fan drops down, and the button stands to the left
    // of the gear.
    const Vec2 beside =
        gear.centre() + (arrangement.fanDirection.x != 0 ? Vec2{0, -gear.height - 10 * POSY}
                                                         : Vec2{gear.width + 10 * POSX, 0} * inwards);
    const Vec2 farEdge{arrangement.isOnTheRight ? 50 * POSX : stage().windowSize().width - 50 * POSX,
                       gear.centre().y};

    // Whichever side the gear is on, the previous button ends up to the left of the next one.
    if (withPrevious) {
        previousButton =
            addButton("Setting_previous-button.png", kPrevious, arrangement.isOnTheRight ? farEdge : beside);
    }
    if (withNext) {
        nextButton = addButton("Setting_next-button.png", kNext, arrangement.isOnTheRight ? beside : farEdge);
    }
}

void SettingPanel::setFanEnabled(bool enabled) {
    for (MenuItem* item : fan()) item->setEnabled(enabled);
}

void SettingPanel::showSwitches() {
    panelItems[kMusicSwitch]->setNormalPicture(music == 0 ? "Setting_2_2.png" : "Setting_2_1.png");
    panelItems[kSoundSwitch]->setNormalPicture(effects == 0 ? "Setting_3_2.png" : "Setting_3_1.png");
}

void SettingPanel::ActionOnSettingPanel(MenuItem* sender) {
    tappedTag = sender->tag();
    switch (tappedTag - kFirstTag) {
        case kGear: return tapGear();
        case kMusicSwitch: return switchMusic();
        case kSoundSwitch: return switchSound();
        case kPictureButton: return sharePicture();
        case kPrevious: return stepScreen(previousButton, -1);
        case kNext: return stepScreen(nextButton, 1);
        default: return;
    }
}

void SettingPanel::tapGear() {
    // The spare button stands for the whole fan. Its tap does nothing, so it never runs a pulse
    // that could be taken for the fan's movement, as the other items do.
    const bool isFanMoving = panelItems[kSpareButton]->isRunningAction();
    if (isFanMoving) return;

    pulse(panelItems[kGear]);
    panelItems[kMusicSwitch]->stopAllActions();
    // Without a fan the gear has nothing to open, and the tap ends with the pulse.
    if (arrangementOf(screenId).fanDirection == Vec2{}) return;

    TapSound();
    DisabledPanel();
    // On screens 1 and 3 the fan comes to rest after 1 second but is enabled after 2. If the gear
    // is tapped in between, the pending timer would enable the buttons of a fan that has just
    // closed.
    cancel(&SettingPanel::EnabledPanel);
    // A pulse cut off here may leave an item squeezed; `openFan` sets the scale again.
    for (MenuItem* item : fan()) item->stopAllActions();
    isPanelOpen = !isPanelOpen;
    if (isPanelOpen) {
        openFan();
    } else {
        closeFan();
    }
}

void SettingPanel::openFan() {
    const Arrangement arrangement = arrangementOf(screenId);
    after(arrangement.enabledAfter, &SettingPanel::EnabledPanel);
    float place = 0;
    for (MenuItem* item : fan()) {
        setLayoutScale(item);
        // The direction picks the item's width or height, with its sign: {0, -1} gives one height
        // downwards, {1, 0} one width to the right.
        const Vec2 oneItem = scaled(item->size().at(arrangement.fanDirection));
        // `place` is raised before use, so the items stand 1.1, 2.2, 3.3 and so on of their own
        // size from the gear, with a gap of a tenth between them.
        item->run(
            easeBackOut(moveTo(kFanSeconds, panelItems[kGear]->position() + oneItem * (1.1f * ++place))));
    }
}

void SettingPanel::closeFan() {
    for (MenuItem* item : fan()) item->run(moveTo(kFanSeconds, panelItems[kGear]->position()));
}

void SettingPanel::switchMusic() {
    pulse(panelItems[kMusicSwitch]);
    // Any value but 1 turns into 1, so an odd stored value becomes on. Only the volume changes;
    // the track is not stopped here.
    music = music == 1 ? 0 : 1;
    if (music == 0) audio().setMusicVolume(0);
    TapSound();
    if (music == 1) audio().setMusicVolume(1);
    showSwitches();
}

void SettingPanel::switchSound() {
    pulse(panelItems[kSoundSwitch]);
    effects = effects == 1 ? 0 : 1;
    // Set before the tap sound, so that switching the effects on can be heard at once. Switching
    // them off is silent.
    audio().setEffectsVolume(static_cast<float>(effects));
    if (effects == 1) TapSound();
    showSwitches();
}

void SettingPanel::sharePicture() {
    // Holds the screen's touches back while the picture is made and the share sheet comes up. A
    // parent that is not a `Screen` is left alone.
    if (auto* screen = dynamic_cast<Screen*>(parent())) screen->SettouchEnableWithDuration(1.5f);
    pulse(panelItems[kPictureButton]);
    TapSound();
    // If the picture could not be saved, no share sheet opens.
    if (savePicture()) demoClass::Open_Share_Sheet();
}

// The picture has the screen's shape, as the player saw it, and not the squarer one of the design space.
bool SettingPanel::savePicture() {
    stage().textures().clear();
    const Size space = stage().windowSize();
    const float width = std::trunc(space.width);
    // The width is cut to whole pixels and the height follows from it: a space 640.5 wide and a
    // screen shape of 2 to 3 give 640 by 960.
    const Size pixels{width, std::round(width * kScreenShape.height / kScreenShape.width)};
    const auto picture = make<RenderTarget>(space, pixels);
    // Only the title screen has buttons of its own to hide; elsewhere this stays null.
    auto* title = whichLevel == MainScreen::kScreenId ? dynamic_cast<MainScreen*>(parent()) : nullptr;

    if (title) title->hideOnShare();
    hide();
    // The parent is drawn between hiding and showing, so neither the panel nor the title's buttons
    // are in the picture. They return before the file is written, so even a failed save leaves
    // them visible.
    picture->bake({parent()});
    show();
    if (title) title->ShowOnShare();

    stage().runningScene()->setScaleY(bannerScale());
    return picture->save(stage().files().writableDirectory() / kSharedPicture);
}

void SettingPanel::stepScreen(MenuItem* button, int step) {
    // Nothing that the old screen had planned may fire during the handover. This comes before the
    // redirect is scheduled below.
    parent()->cancelAllTimers();
    pulse(button, 0.9f);
    audio().stopAllEffects();
    TapSound();
    logDebug(step < 0 ? "PREVIOUS" : "NEXT");
    // A second tap within the next tenth of a second would move `whichLevel` by two screens.
    panelMenu->setEnabled(false);
    DisabledPanel();
    whichLevel += step;
    after(0.1f, &SettingPanel::OtherView_redirect);
}

}  // namespace tovaline
