#pragma once

#include <array>
#include <span>

#include "kit/Factories.h"
#include "scene/Menu.h"

namespace tovaline {

/// The settings overlay: a gear that fans out the music switch, the sound switch, the picture button
/// and a spare button.
class SettingPanel : public Layer, public Factories<SettingPanel> {
public:
    bool init() { return true; }

    /// Builds the buttons. The screen id, 0 to 5, picks the gear's corner and the fan's direction.
    void setSettingPanel(bool withPrevious, bool withNext, int screenId);

    void HideSettingPanel() { panelMenu->hide(); }
    void ShowSettingPanel() { panelMenu->show(); }
    // The gear itself is always enabled.
    void DisabledPanel() { setFanEnabled(false); }
    void EnabledPanel() { setFanEnabled(true); }

private:
    enum Item { kGear, kMusicSwitch, kSoundSwitch, kPictureButton, kSpareButton, kPrevious, kNext };

    MenuItem* addButton(const std::string& picture, Item item, Vec2 position);
    void addStepButtons(bool withPrevious, bool withNext);
    std::span<MenuItem* const> fan() const { return std::span(panelItems).subspan(kMusicSwitch); }
    void setFanEnabled(bool enabled);
    void showSwitches();

    void ActionOnSettingPanel(MenuItem* sender);
    void tapGear();
    void openFan();
    void closeFan();
    void switchMusic();
    void switchSound();
    void sharePicture();
    bool savePicture();
    void stepScreen(MenuItem* button, int step);
    /// Where a screen with previous and next buttons would move on. No screen has them.
    void OtherView_redirect() {}

    int screenId = 0;
    int tappedTag = 0;
    bool isPanelOpen = false;
    std::array<MenuItem*, 5> panelItems{};
    MenuItem* previousButton = nullptr;
    MenuItem* nextButton = nullptr;
    Menu* panelMenu = nullptr;
};

}  // namespace tovaline
