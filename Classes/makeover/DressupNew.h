#pragma once

#include "kit/ParticleSetup.h"
#include "makeover/ItemActivity.h"

namespace tovaline {

// The hint and sparkle layers of the latest wardrobe. They are good only while its scene lives.
inline HintAnimation* HintObj5;
inline ParticleSetup* PartObj5;

/// The wardrobe: the girl at full length in the look that she brings along, with five categories down
/// the left edge. It is the last activity, so it has a done button in place of the next button.
class DressupNew : public ItemActivity, public Factories<DressupNew> {
public:
    /// The picture behind all the rest, and the largest that the screen shows.
    static constexpr const char* kBackdrop = "dressup_Background.png";
    DressupNew();
    bool init();

private:
    // DressupScene.cpp
    void addCategoryButtons();
    void Start_Vocal();

    // DressupTouch.cpp
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void showOffTheLook();
    void DoEyeRotation() { lookAt(touchPoint); }
    void announce(int category) override;
    void onChosen(int item) override;
    void onUnchosen() override;
    void randum_Appreciation() { playPraise(); }
    void celebrate() override;

    Sprite* doneButton = nullptr;
};

}  // namespace tovaline
