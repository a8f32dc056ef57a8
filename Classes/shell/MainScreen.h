#pragma once

#include "shell/MenuScreen.h"

namespace tovaline {

class SettingPanel;

/// The title screen: the girl before her treatment, the game's name, and the way to everything else.
class MainScreen : public MenuScreen, public Factories<MainScreen> {
public:
    /// The picture behind all the rest, and the largest that the screen shows.
    static constexpr const char* kBackdrop = "MainScreen_Bg.png";
    /// The value of `whichLevel` on this screen.
    static constexpr int kScreenId = 6;

    bool init();

    // Around the moment in which the settings overlay takes its picture.
    void hideOnShare() { setControlsVisible(false); }
    void ShowOnShare() { setControlsVisible(true); }

private:
    void addSettings();
    void addGirl();
    void addTitleAndButtons();
    void startTitleLoop();
    void setControlsVisible(bool visible);

    void Start_Vocal();
    void TitleEnable() { isTitleLocked = false; }
    void LoadZYR();
    void Navigation();

    void onTouchesBegan(const Touch& touch) override;
    void onKeyReleased(int keyCode) override;
    void play();
    void sayTitleAgain();

    SettingPanel* Main_setting = nullptr;
    Sprite* characterBody = nullptr;
    Sprite* eyeWhite = nullptr;
    Sprite* eyeBallLeft = nullptr;
    Sprite* eyeBallRight = nullptr;
    Sprite* eyeLash = nullptr;
    Sprite* titleImage = nullptr;
    Sprite* playButton = nullptr;
    bool isTitleLocked = false;
};

}  // namespace tovaline
