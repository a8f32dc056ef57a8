// How the makeup table answers the finger.
#include "core/Log.h"
#include "kit/Sounds.h"
#include "makeover/MakeUp.h"

namespace tovaline {
namespace {

/// From a choice to its sparkle, which is also when a hidden part appears.
constexpr float kSparkleDelay = 0.3f;
/// From the middle of a hairstyle's picture to the top of her head.
constexpr Vec2 kHairSparkleOffset{0, 350};

}  // namespace

void MakeUp::onTouchesBegan(const Touch& touch) {
    pagerTouchPoint = categoryPager->fromWindow(touch.location);
    if (isStartGateClosed()) return;
    locateInPanels(touch);

    tapHomeButton();
    if (isTouching(nextActivityButton)) goNext(Destination::DressUp, kSlowDip);
    tapPagerArrows();
    for (int category = 1; category <= categoryCount(); ++category) {
        logDebug("Selevted Panel == %d", selectedPanel);
        tapCategoryButton(category, pagerTouchPoint);
    }
    tapPageArrows();
}

void MakeUp::tapPagerArrows() {
    const Pages pages = pagerPages();
    Sprite* arrow = pages.activeArrowAt(pagerTouchPoint);
    if (!arrow || arrow->isRunningAction()) return;

    if (arrow == nextPageArrow) {
        ++CountValue;
        logDebug("CountValue && BottomCounter == %d , %d", CountValue, BottomCounter);
        turnPage(pages, arrow, 1);
        logDebug("BottomCounter is 55552== %d", BottomCounter);
    } else {
        --CountValue;
        logDebug("CountValue  Minus== %d", CountValue);
        turnPage(pages, arrow, 1);
    }
}

void MakeUp::onTouchesMoved(const Touch& /*touch*/) {
    logTouchPoint();
    Eye_Rotate(touchPoint);
}

void MakeUp::Eye_Rotate(Vec2 point) {
    cancel(&MakeUp::random_EyeAction);
    lookAt(point);
}

// The start gate does not hold a release, so the first panel can be tried while she still says hello.
void MakeUp::onTouchesEnded(const Touch& touch) {
    StopEyeRotation();
    locateInPanels(touch);
    logDebug("Vec2(%0.0f*POSX,%0.0f*POSY)", touchPoint.x, touchPoint.y);
    everyFrame(&MakeUp::CheckPArticle);

    if (const auto item = touchedItem()) {
        markCategoryUsed();
        TapButtonSound();
        toggleItem(*item);
    }
}

void MakeUp::onChosen(int item) {
    Sprite* part = partOnShow();
    if (categoryOnShow().part.whenBare == CharacterPart::Hidden) {
        part->run(sequence(delay(kSparkleDelay), stagekit::show()));
    }
    const Vec2 offset = part == girl.hair ? scaled(kHairSparkleOffset) : Vec2{};
    particleSetup->ResetParticle(false, part->position() + offset, kSparkleDelay);
    remarkOn(item);
    if (part == girl.eyeBall) logDebug("eyaball Flag == %d", EyeBallFlag);
}

void MakeUp::celebrate() {
    particleSetup->ResetParticle(true, scaled(kDesignSize.centre()), 0);
    audio().playEffect("8 I AM LOOKING AWESOME AND GORGEOUS.mp3");
    cancel(&MakeUp::CheckPArticle);
    nextActivityButton->run(
        forever(sequence(scaleTo(0.3f, 0.9f * POSX, 0.75f * POSY), scaleTo(0.3f, POSX, 0.85f * POSY))));
}

}  // namespace tovaline
