#pragma once

#include "kit/Screen.h"
#include "scene/Menu.h"
#include "shell/Language.h"

namespace tovaline {

/// The pop-up in which the player picks a language. Its background takes every tap that no button does.
class LanguageSelection : public Screen, public Factories<LanguageSelection> {
public:
    bool init();

private:
    MenuItem* addButton(const std::string& picture, Vec2 position, int tag);
    void onTouchesEnded(const Touch& touch) override;
    /// However the pop-up goes, closed or with its scene: a flag left set would block the hair salon.
    void onLeaveStage() override;

    void Button_TouchMethod(MenuItem* sender);
    void close();
    void pick(int languageId);
    void navigate();

    MenuItem* popupBackground = nullptr;
    MenuItem* closeButton = nullptr;
    std::array<MenuItem*, PopupLanguageIds.size()> languageButtons{};
};

// The pop-up that is open over the title screen, and the one over the level screen; else null.
inline LanguageSelection* Language = nullptr;
inline LanguageSelection* Language_level = nullptr;

}  // namespace tovaline
