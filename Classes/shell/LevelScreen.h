#pragma once

#include <array>

#include "shell/MenuScreen.h"

namespace tovaline {

/// The hub: a salon whose five windows open the five activities. Every activity returns here.
class LevelScreen : public MenuScreen, public Factories<LevelScreen> {
public:
    /// The picture behind all the rest, and the largest that the screen shows.
    static constexpr const char* kBackdrop = "levelscreen_BG.png";
    bool init();

private:
    void addScenery();
    void addButtons();

    void Start_Vocal();
    void show_banner();
    void Tap_Sound();
    /// Opens the activity in `WhichLevel`.
    void Navigate();

    void onTouchesBegan(const Touch& touch) override;
    void onKeyReleased(int keyCode) override;
    void chooseActivity(int index);
    void chooseLanguage();
    void goToTitle();

    std::array<Sprite*, 3> clouds{};
    std::array<Sprite*, 5> activityIcons{};
    Sprite* homeButton = nullptr;
};

}  // namespace tovaline
