/*
 * Holds the parts of a dressing activity that do not concern its panels: setting up the girl,
 * moving her eyes, the way home, praise and the check for completion. The collection given to the
 * constructor sizes the per-category records. Choosing items marks categories as used, and
 * `CheckPArticle` reads those marks and hands over to the activity's own `celebrate`.
 * `addCharacter` has to run before the eyes are moved, since it creates the eyeball and records
 * where it rests.
 */
#include "makeover/ItemActivity.h"

#include <array>

#include "bridge/GoogleAnalytics.h"
#include "bridge/demoClass.h"

namespace tovaline {
namespace {

constexpr std::array PraiseLines{"COOL .mp3",     "FANTASTIC .mp3",       "PERFECT .mp3", "SPLENDED .mp3",
                                 "TERRIFIC .mp3", "THIS IS AWESOME .mp3", "WOW .mp3"};

/// How far her eyes move for each unit that the finger does.
constexpr float kEyeFollow = 0.0075f;

}  // namespace

// The vectors take their size from `collection` through `categoryCount`, so that member must stay
// declared ahead of them.
ItemActivity::ItemActivity(const Collection& collection)
    : collection(collection),
      pageEnd(categoryCount()),
      panelTouchPoints(categoryCount()),
      isCategoryUsed(categoryCount()) {}

void ItemActivity::greetHost(const char* screenName) {
    GoogleAnalytics::sendScreen(screenName);
    demoClass::ZYRPromotion_ShowHomeScreenPopup(false);
    demoClass::ZYRPromotion_HideMoreButton();
}

void ItemActivity::addCharacter(std::span<const CharacterPart> parts, int z) {
    girl.build(this, z, parts);
    eyeRestPosition = girl.eyeBall->position();
}

void ItemActivity::tapHomeButton() {
    if (!isTouching(homeButton)) return;
    audio().stopAllEffects();
    goHome(kSlowDip);
}

// Works from the rest position, not the current one, so repeated moves do not add up. A finger 200
// units right of the scaled face point shifts the eyes by 200 × 0.0075 = 1.5 units.
void ItemActivity::lookAt(Vec2 point) {
    girl.eyeBall->setPosition(eyeRestPosition + (point - scaled(collection.facePoint)) * kEyeFollow);
}

void ItemActivity::CheckPArticle() {
    if (isCompleted || !std::ranges::all_of(isCategoryUsed, std::identity())) return;
    // Set before celebrating, so that later calls, which may come every frame, return at once.
    isCompleted = true;
    celebrate();
}

SoundId ItemActivity::playPraise() {
    return audio().playEffect(PraiseLines[chance().below(PraiseLines.size())]);
}

}  // namespace tovaline
