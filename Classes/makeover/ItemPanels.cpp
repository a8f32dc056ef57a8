// The side panels: building them, sliding them and turning their pages, and choosing from them.
#include "kit/Builders.h"
#include "kit/Effects.h"
#include "kit/Helpers.h"
#include "kit/Sounds.h"
#include "makeover/ItemActivity.h"

namespace tovaline {
namespace {

constexpr int kPanelZ = 4;
enum ZInPanel { kBackgroundZ = 1, kThumbnailZ = 1, kArrowZ = 2 };

/// Where a panel waits, to the right of the window.
constexpr Vec2 kAway{500, 0};
constexpr float kSlideOutSeconds = 0.3f;
constexpr float kSlideInSeconds = 0.5f;

// Outlasts both slides, which take 0.3 and 0.5 seconds.
constexpr float kSwitchPause = 1.5f;
constexpr float kTapPause = 0.5f;

void jiggle(Sprite* sprite) {
    MyEffect::ShakingJelly(sprite, 0.1f, 0.1f);
}

std::vector<Sprite*> addThumbnails(Layer* panel, const Category& category) {
    std::vector<Sprite*> thumbnails;
    for (int item = 0; item < category.itemCount; ++item) {
        const auto picture =
            getFormatedString(category.thumbnailPictures, category.firstThumbnailNumber + item);
        // The remainder restarts the column on each page, so items of different pages share slots.
        // With 3 per page and a spacing of 200, item 4 is 4 % 3 = 1 step down, a drop of 200, the
        // same as item 1.
        const auto drop = static_cast<float>(category.itemSpacing * (item % category.perPage));
        thumbnails.push_back(
            createSprite(panel, picture, scaled(category.firstSlot - Vec2{0, drop}), kThumbnailZ));
    }
    return thumbnails;
}

}  // namespace

// Adds the panels in category order and puts each on its first page. `addPanel` must come before
// `pagesOf`, which indexes the sprites that it creates.
void ItemActivity::CreateSidePannel() {
    for (int panel = 0; panel < categoryCount(); ++panel) {
        const Category& category = collection.categories[panel];
        addPanel(category);
        pagesOf(panel).showFirst(category.firstHeightScale);
        // Every panel but the selected one starts exactly `kAway` from its place. `switchTo` moves
        // panels by that same distance, so it relies on this start.
        if (panel != panelOnShow()) sidePanels[panel]->setPosition(scaled(kAway));
    }
    hintAnimation->setRotateEffect(categoryButtons[panelOnShow()]);
}

// Appends one entry to each of the per-panel vectors. They stay in step only if this runs once for
// each category, in order; one index then finds a panel's layer, background, arrows and
// thumbnails.
void ItemActivity::addPanel(const Category& category) {
    Layer* panel = sidePanels.emplace_back(addChild(make<Layer>(), kPanelZ));
    const auto fit = [panel](const Collection::Fitting& fitting, int z) {
        return createSprite(panel, fitting.picture, scaled(fitting.position), z);
    };
    panelBackgrounds.push_back(fit(collection.background, kBackgroundZ));
    pageDownArrows.push_back(fit(collection.downArrow, kArrowZ));
    pageUpArrows.push_back(fit(collection.upArrow, kArrowZ));
    thumbnails.push_back(addThumbnails(panel, category));
}

Pages ItemActivity::pagesOf(int panel) {
    return {.items = thumbnails[panel],
            .pageEnd = pageEnd[panel],
            .perPage = collection.categories[panel].perPage,
            .forwardArrow = pageDownArrows[panel],
            .backArrow = pageUpArrows[panel]};
}

// Stores the touch once in the space of every panel, as panels stand at different places.
// `tapPageArrows` and `touchedItem` read these points instead of the touch, so this has to run
// first or they would judge an earlier touch.
void ItemActivity::locateInPanels(const Touch& touch) {
    std::ranges::transform(sidePanels, panelTouchPoints.begin(),
                           [&](const Layer* panel) { return panel->fromWindow(touch.location); });
}

void ItemActivity::tapCategoryButton(int category, Vec2 point) {
    // A tap on the category already on show is ignored; otherwise its panel would be told to slide
    // out and in at once.
    if (category == selectedPanel || !categoryButtons[panelOf(category)]->box().contains(point)) return;
    TapButtonSound();
    SettouchEnableWithDuration(kSwitchPause);
    // Comes before the switch, so during `announce` `selectedPanel` still holds the category being
    // left. The new one is known from the argument alone.
    announce(category);
    switchTo(category);
}

void ItemActivity::switchTo(int category) {
    // Stores the new category and yields the old one in a single step. From here on
    // `panelOnShow()` means the arriving panel.
    const int leaving = panelOf(std::exchange(selectedPanel, category));
    sidePanels[leaving]->run(easeSineIn(moveBy(kSlideOutSeconds, scaled(kAway))));
    hintAnimation->stopRotateEffect(categoryButtons[leaving]);

    const int arriving = panelOnShow();
    hintAnimation->setRotateEffect(categoryButtons[arriving]);
    jiggle(categoryButtons[arriving]);
    // The exact opposite of the move that sent it away, which brings the panel back to its own
    // place.
    sidePanels[arriving]->run(easeSineOut(moveBy(kSlideInSeconds, -scaled(kAway))));
    // A panel always returns on its first page, whatever page it was left on.
    pagesOf(arriving).showFirst(collection.heightScaleAfterSwitch);
}

// The arrows of the panels that are away lie outside the window.
void ItemActivity::tapPageArrows() {
    for (int panel = 0; panel < categoryCount(); ++panel) {
        const Pages pages = pagesOf(panel);
        if (Sprite* arrow = pages.activeArrowAt(panelTouchPoints[panel])) {
            turnPage(pages, arrow, collection.heightScaleAfterTurn);
        }
    }
}

void ItemActivity::turnPage(const Pages& pages, Sprite* arrow, float heightScale) {
    jiggle(arrow);
    TapButtonSound();
    SettouchEnableWithDuration(kTapPause);
    pages.turnBy(arrow, heightScale);
}

// Gives an index from 0, one less than the value the flag takes for that item. The result is empty
// when no thumbnail's box holds the touch.
std::optional<int> ItemActivity::touchedItem() const {
    const int panel = panelOnShow();
    for (int item = 0; item < categoryOnShow().itemCount; ++item) {
        if (thumbnails[panel][item]->box().contains(panelTouchPoints[panel])) return item;
    }
    return std::nullopt;
}

void ItemActivity::toggleItem(int item) {
    jiggle(thumbnails[panelOnShow()][item]);
    SettouchEnableWithDuration(kTapPause);
    // When the tapped thumbnail is the chosen one, this also ends its jelly before it shows.
    stillChosenThumbnail();
    // Flags count from 1 and items from 0. With the flag at 3, a tap on item 2 matches and takes
    // the item off, leaving 0; a tap on item 4 stores 5 instead.
    if (*categoryOnShow().part.flag == item + 1) {
        unchoose();
    } else {
        choose(item);
    }
}

// Reads the flag as it was before the tap, so `toggleItem` must call it before `choose` or
// `unchoose` overwrites the flag.
void ItemActivity::stillChosenThumbnail() {
    const int chosen = *categoryOnShow().part.flag;
    // Zero means that nothing is chosen, and without the test it would index thumbnail -1.
    if (chosen != 0) hintAnimation->stopRotateEffect(thumbnails[panelOnShow()][chosen - 1]);
}

void ItemActivity::choose(int item) {
    const Category& category = categoryOnShow();
    *category.part.flag = item + 1;
    audio().playEffect(category.sound);
    girl.putOn(category.part, *category.part.flag);
    hintAnimation->setRotateEffect(thumbnails[panelOnShow()][item]);
    // Left to the end so that the activity finds the flag, the picture and the wobble already up
    // to date.
    onChosen(item);
}

void ItemActivity::unchoose() {
    const Category& category = categoryOnShow();
    *category.part.flag = 0;
    // The picture and the visibility are handled separately: a category may reset the picture,
    // hide the part, or do both, as the wardrobe's necklace does.
    if (category.unchosenPicture) partOnShow()->setTexture(category.unchosenPicture);
    if (category.part.whenBare == CharacterPart::Hidden) partOnShow()->hide();
    onUnchosen();
}

}  // namespace tovaline
