#pragma once

#include <optional>
#include <vector>

#include "kit/Activity.h"
#include "kit/HintAnimation.h"
#include "makeover/Collection.h"
#include "makeover/Pages.h"

namespace tovaline {

/// What the makeup table and the wardrobe share. A category button slides its panel in, the panel offers
/// its items page by page, and a tap on a thumbnail puts the item on the girl or takes it off again.
///
/// Categories count from 1, like the selection flags. Panels and items are indices, from 0.
class ItemActivity : public Activity {
public:
    void Tap_Sound() { audio().playEffect("otherbutton.mp3"); }
    void Entry_Sound() { audio().playEffect(""); }

protected:
    explicit ItemActivity(const Collection& collection);

    // Set-up.
    /// Reports the screen to the host and has it put its promotions away.
    static void greetHost(const char* screenName);
    /// The category buttons and the hint layer must be there already.
    void CreateSidePannel();
    void addCharacter(std::span<const CharacterPart> parts, int z);

    // The steps of a touch. Each activity calls them in an order of its own.
    void locateInPanels(const Touch& touch);
    void tapHomeButton();
    /// `point` is in the space of the button's parent.
    void tapCategoryButton(int category, Vec2 point);
    void tapPageArrows();
    /// The item of the panel on show that the touch lies on.
    std::optional<int> touchedItem() const;
    /// Chooses the item, or un-chooses it when it is the chosen one.
    void toggleItem(int item);
    void turnPage(const Pages& pages, Sprite* arrow, float heightScale);

    // Where the activities differ.
    /// Speaks the line of the category that is about to slide in.
    virtual void announce(int category) = 0;
    /// The girl already has the item's picture; her part may still be hidden.
    virtual void onChosen(int item) = 0;
    virtual void onUnchosen() {}
    virtual void celebrate() = 0;

    /// Celebrates, once, when every category has been used.
    void CheckPArticle();
    void markCategoryUsed() { isCategoryUsed[panelOnShow()] = true; }
    static SoundId playPraise();

    void lookAt(Vec2 point);
    void StopEyeRotation() { girl.eyeBall->setPosition(eyeRestPosition); }

    int categoryCount() const { return static_cast<int>(collection.categories.size()); }
    const Category& categoryOnShow() const { return collection.categories[panelOnShow()]; }
    Sprite* partOnShow() const { return girl.spriteOf(categoryOnShow().part); }

    Character girl;
    Vec2 eyeRestPosition;
    /// Wobbles the button of the category on show and the thumbnails chosen during this visit.
    HintAnimation* hintAnimation = nullptr;
    std::vector<Sprite*> categoryButtons;
    /// The category whose panel is on show.
    int selectedPanel = 1;

    // By panel.
    std::vector<Layer*> sidePanels;
    std::vector<Sprite*> panelBackgrounds;
    std::vector<Sprite*> pageDownArrows;
    std::vector<Sprite*> pageUpArrows;
    std::vector<std::vector<Sprite*>> thumbnails;

private:
    static int panelOf(int category) { return category - 1; }
    int panelOnShow() const { return panelOf(selectedPanel); }
    Pages pagesOf(int panel);

    void addPanel(const Category& category);
    void switchTo(int category);
    void choose(int item);
    void unchoose();
    void stillChosenThumbnail();

    const Collection& collection;
    std::vector<int> pageEnd;
    std::vector<Vec2> panelTouchPoints;
    std::vector<bool> isCategoryUsed;
    bool isCompleted = false;
};

}  // namespace tovaline
