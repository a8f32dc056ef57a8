// How the wardrobe answers the finger.
#include "core/Log.h"
#include "kit/Sounds.h"
#include "makeover/DressupNew.h"

namespace tovaline {
namespace {

constexpr float kPraiseDelay = 0.2f;
/// The first item is praised, and every second one after it.
constexpr int kPraisedEvery = 2;

constexpr float kSparkleDelay = 0.3f;
constexpr Vec2 kSparkleOffset{0, 1};

}  // namespace

void DressupNew::onTouchesBegan(const Touch& touch) {
    locateInPanels(touch);
    if (isStartGateClosed()) return;

    tapHomeButton();
    if (isTouching(doneButton)) showOffTheLook();
    for (int category = 1; category <= categoryCount(); ++category) tapCategoryButton(category, touchPoint);
    tapPageArrows();
}

// For the rest of the visit she has the room to herself. Only the way home stays.
void DressupNew::showOffTheLook() {
    park(doneButton);
    TapSound();
    PartObj5->ResetParticle(true, windowCentre(), 0);
    std::ranges::for_each(categoryButtons, park);
    std::ranges::for_each(sidePanels, park);
}

// A background's box is in its panel's space, so it marks where the panel on show stands.
void DressupNew::onTouchesMoved(const Touch& /*touch*/) {
    if (!isTouching(panelBackgrounds.front())) DoEyeRotation();
}

// The start gate does not hold a release, so the first panel can be tried while she still says hello.
void DressupNew::onTouchesEnded(const Touch& touch) {
    locateInPanels(touch);
    everyFrame(&DressupNew::CheckPArticle);

    if (const auto item = touchedItem()) {
        toggleItem(*item);
    } else {
        StopEyeRotation();
        logTouchPoint();
    }
}

void DressupNew::announce(int category) {
    audio().playEffect(formatted("Vocal_%d.mp3", category));
    logDebug("SelectedPannelSelectedPannelSelectedPannel no == %d", selectedPanel);
}

void DressupNew::onChosen(int item) {
    markCategoryUsed();
    if (item % kPraisedEvery == 0) after(kPraiseDelay, &DressupNew::randum_Appreciation);
    partOnShow()->show();
    PartObj5->ResetParticle(false, partOnShow()->position() + scaled(kSparkleOffset), kSparkleDelay);
    logDebug("coat_flag coat_flag %d", *categoryOnShow().part.flag);
}

void DressupNew::onUnchosen() {
    TapButtonSound();
}

// The sparkle waits for the done button, which now asks to be tapped.
void DressupNew::celebrate() {
    cancel(&DressupNew::randum_Appreciation);
    doneButton->run(
        forever(sequence(scaleTo(0.4f, 0.9f * POSX, 0.8f * POSY), scaleTo(0.4f, POSX, 0.9f * POSY))));
}

}  // namespace tovaline
