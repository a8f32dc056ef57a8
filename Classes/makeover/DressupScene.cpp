// Laying the wardrobe out.
#include "core/Log.h"
#include "kit/Builders.h"
#include "makeover/DressupCollection.h"
#include "makeover/DressupNew.h"

namespace tovaline {
namespace {

// The side panels are added at z 4, so they lie over the girl and under the done button.
enum Z { kCharacterZ = 0, kDoneButtonZ = 10, kHomeButtonZ = 100, kSparkleZ = 100 };

// Seconds after the opening.
constexpr float kGreetingTime = 1;
constexpr float kInputTime = 4;

constexpr Vec2 kDoneButtonPosition{554, 975};
constexpr Vec2 kFirstCategoryButton{73, 750};
// Steps downwards: the five buttons stand at y 750, 600, 450, 300 and 150 before scaling.
constexpr Vec2 kCategoryButtonStep{0, -150};

// The tall layout squashes the whole room, and stretches the background to fill the window again.
constexpr float kSquash = 0.85f;
constexpr float kBackgroundStretch = 1.2f;

}  // namespace

DressupNew::DressupNew() : ItemActivity(dressup::kCollection) {}

bool DressupNew::init() {
    greetHost("zennavora : DressupNew");
    I5_Height = kTallLayoutRise;
    hintAnimation = HintObj5 = addChild(HintAnimation::create());
    PartObj5 = addChild(ParticleSetup::create(), kSparkleZ);
    background = createSprite(this, kBackdrop, windowCentre());
    addCharacter(dressup::kParts, kCharacterZ);
    logDebug("EyeBall is...%d", EyeBallFlag);
    doneButton = createSprite(this, "done.png", raised(kDoneButtonPosition), kDoneButtonZ);
    addCategoryButtons();
    // Needs `hintAnimation` and the category buttons from the lines above, because it ends by
    // wobbling the first category's button.
    CreateSidePannel();
    addHomeButton(raised(kHomeButtonPosition), kHomeButtonZ);
    setScaleY(kSquash);
    background->setScaleY(kBackgroundStretch);

    after(kGreetingTime, &DressupNew::Start_Vocal);
    after(kInputTime, &DressupNew::Touch_Enable);
    after(kInputTime, &DressupNew::EnabledKeyBack);
    claimTouches();
    // Touch stays off until the `Touch_Enable` scheduled above for second 4, which leaves time for
    // the greeting that starts at second 1.
    Touch_Disable();
    closeStartGate();
    return true;
}

// Buttons are pushed in category order, so the button of category n is at index n - 1, where the
// panel code looks it up.
void DressupNew::addCategoryButtons() {
    Vec2 position = kFirstCategoryButton;
    for (int category = 1; category <= categoryCount(); ++category, position += kCategoryButtonStep) {
        const auto picture = formatted("DressUp_Button_Dress_%d.png", category);
        categoryButtons.push_back(createSprite(this, picture, scaled(position)));
    }
}

void DressupNew::Start_Vocal() {
    audio().playEffect("TIME TO GET READY.mp3");
}

}  // namespace tovaline
