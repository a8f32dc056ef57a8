#pragma once

#include <array>

#include "kit/ParticleSetup.h"
#include "makeover/ItemActivity.h"

namespace tovaline {

/// The makeup table: the girl in close-up, with seven categories on a pager along the bottom.
class MakeUp : public ItemActivity, public Factories<MakeUp> {
public:
    /// The picture behind all the rest, and the largest that the screen shows.
    static constexpr const char* kBackdrop = "MakeUpBackgrond.png";
    MakeUp();
    bool init();

    // The table itself has no use for these.
    /// Hides, or shows again, every sprite of the pager and the side panels.
    void isAllToolosHide(bool hidden);
    /// Hides the pager and the side panels as wholes, for a picture of the girl alone.
    void HideOnShare() { setPanelsVisible(false); }
    void ShowOnShare() { setPanelsVisible(true); }
    void SettingEnable() {}
    /// A picture grows as it flies from one point to another, and is gone when it arrives.
    void SelectImgEffect(const std::string& file, Vec2 from, Vec2 to, float seconds);
    /// She glances to one side for a while.
    void random_EyeAction();

private:
    /// What she has lines of her own about, in the order in which waiting ones are spoken.
    enum Topic { kLashes, kLips, kBrows, kShadow, kTopicCount };

    // MakeUpScene.cpp
    void CreateBottomPannel();
    void CreateCharacter();
    void addTopButtons();
    Pages pagerPages();
    void setPanelsVisible(bool visible);
    void RemoveSelected();

    // MakeUpTouch.cpp
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void tapPagerArrows();
    void Eye_Rotate(Vec2 point);
    void onChosen(int item) override;
    void celebrate() override;

    // MakeUpVoice.cpp
    void Start_Vocal();
    void announce(int category) override;
    std::optional<Topic> topicOnShow() const;
    void remarkOn(int item);
    void PlayVocal();

    ParticleSetup* particleSetup = nullptr;

    Layer* categoryPager = nullptr;
    Sprite* pagerBackground = nullptr;
    Sprite* nextPageArrow = nullptr;
    Sprite* prevPageArrow = nullptr;
    Vec2 pagerTouchPoint;
    /// The pager's page on show, from 0.
    int CountValue = 0;
    /// The index of the first button after that page.
    int BottomCounter = 0;

    /// The topics that wait to be spoken of.
    std::array<bool, kTopicCount> vocalTriggers{};
    /// The last praise line, which the next one cuts off.
    SoundId vocalId = kNoSound;
};

}  // namespace tovaline
