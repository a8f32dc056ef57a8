// What the makeup table and the wardrobe have in common, tried on both.
#include "makeover/MakeoverFixture.h"

namespace tovaline {
namespace {

// Runs each test once for each Shop. The shop arrives as a pointer, so the fixture works on the
// one shared table, and isMakeup() picks the expected numbers where the two activities differ.
struct ItemPanels : WithParamInterface<const Shop*>, Makeover {
    ItemPanels() : Makeover(*GetParam()) {}

    bool isMakeup() const { return shop.place == Place::Makeup; }
    // Comes back while the greeting is still running, unlike the fixture's constructor, so a test
    // that needs the panels must wait it out itself.
    void reopen() { player.key().wait(2s).arriveAt(shop.place).forget(); }

    // Item numbers count from 1 and come back in ascending order, which lets the tests compare
    // whole lists.
    std::vector<int> itemsWhere(const Shelf& shelf, auto holds) const {
        std::vector<int> items;
        for (int item = 1; item <= shelf.itemCount; ++item) {
            if (holds(shelf.thumbnail(item))) items.push_back(item);
        }
        return items;
    }
    std::vector<int> onShow(const Shelf& shelf) const {
        return itemsWhere(shelf, [this](const auto& picture) { return player.sees(picture); });
    }
    // Looks at all items of the shelf, including those on other pages or in a closed panel, so a
    // wobble left behind out of sight is noticed too.
    std::vector<int> wobbling(const Shelf& shelf) const {
        return itemsWhere(shelf,
                          [this](const auto& picture) { return player.find(picture).isRunningAction(); });
    }
    std::pair<int, int> upAndDownOpacity() const {
        return {player.shown(shop.upArrow).at(0)->opacity(), player.shown(shop.downArrow).at(0)->opacity()};
    }

    // Compares each target with those collected before it, so every pair is checked once. A
    // picture that is not on show adds nothing, and one shown twice is checked against itself as
    // well.
    void expectTargetsApart(const Shelf& shelf) const {
        std::vector<std::string> pictures{shop.upArrow,       shop.downArrow,     kPagerNext, kPagerPrevious,
                                          "Setting_2_11.png", "Setting_next.png", "done.png"};
        for (const int item : onShow(shelf)) pictures.push_back(shelf.thumbnail(item));
        for (const Shelf& each : shop.shelves) pictures.push_back(stylist.button(each.number));
        std::vector<const Node*> targets;
        for (const std::string& picture : pictures) {
            for (const Node* target : player.shown(picture)) {
                for (const Node* other : targets) {
                    EXPECT_FALSE(target->boxInWindow().intersects(other->boxInWindow()))
                        << picture << " overlaps " << other->picture();
                }
                targets.push_back(target);
            }
        }
    }
};

// Only addresses are taken here: the tables hold vectors that are filled in another source file,
// perhaps after this line has run. The names replace the plain indices in the test output.
INSTANTIATE_TEST_SUITE_P(Both, ItemPanels, Values(&kMakeupTable, &kWardrobe),
                         [](const auto& info) { return info.param == &kWardrobe ? "Wardrobe" : "Makeup"; });

TEST_P(ItemPanels, EveryItemCanBeReachedChosenAndUnchosen) {
    for (const Shelf& shelf : shop.shelves) {
        for (int item = 1; item <= shelf.itemCount; ++item) {
            SCOPED_TRACE(shelf.thumbnail(item));
            stylist.turnTo(shelf, item);
            expectTargetsApart(shelf);

            stylist.toggle(shelf, item);
            EXPECT_EQ(shelf.flag, item);
            // An assertion, because the next line looks the picture up and would have nothing to
            // measure.
            ASSERT_TRUE(player.sees(shelf.worn(item)));
            EXPECT_EQ(player.find(shelf.worn(item)).size(), loadTexture(shelf.worn(item))->size());
            EXPECT_THAT(wobbling(shelf), ElementsAre(item));

            // Taking the item off again leaves the flag at 0, so the next item starts from an
            // empty choice.
            stylist.toggle(shelf, item);
            EXPECT_EQ(shelf.flag, 0);
            EXPECT_FALSE(player.sees(shelf.worn(item)));
            EXPECT_THAT(wobbling(shelf), IsEmpty());
        }
    }
    EXPECT_THAT(player.missing(), IsEmpty());
}

TEST_P(ItemPanels, PagesTurnBetweenDimmedArrowsAndStartOverAfterASwitch) {
    // Both second panels end in a page of one.
    const Shelf& second = shelf(2);
    // Makeup has 9 items, in pages of 4, 4 and 1; the wardrobe's second shelf has 10, in pages of
    // 3, 3, 3 and 1.
    const auto firstPage = isMakeup() ? std::vector{1, 2, 3, 4} : std::vector{1, 2, 3};
    stylist.open(second);
    EXPECT_THAT(onShow(shelf(1)), IsEmpty());
    // On the first page the up arrow is dimmed, and category 2 is already open, so neither tap
    // makes a sound.
    EXPECT_THAT(player.forget().tap(shop.upArrow).tap(stylist.button(2)).heard(), IsEmpty());

    stylist.tap(shop.downArrow);
    EXPECT_THAT(upAndDownOpacity(), Pair(255, 255));
    stylist.tap(shop.upArrow);
    EXPECT_EQ(onShow(second), firstPage);
    EXPECT_THAT(upAndDownOpacity(), Pair(150, 255));

    stylist.turnTo(second, second.itemCount);
    EXPECT_THAT(player.forget().tap(shop.downArrow).heard(), IsEmpty());
    EXPECT_THAT(onShow(second), ElementsAre(second.itemCount));
    EXPECT_THAT(upAndDownOpacity(), Pair(255, 150));
    const Node& last = player.find(second.thumbnail(second.itemCount));
    // The lone item on the last page takes the same place as the first item of the first page.
    EXPECT_EQ(last.position(), player.find(second.thumbnail(1)).position());
    EXPECT_FLOAT_EQ(last.scaleY(), isMakeup() ? 0.85f : 1);

    // Leaving from the last page shows that reopening a panel goes back to its first page instead
    // of keeping the old one.
    stylist.open(shelf(1));
    stylist.open(second);
    EXPECT_EQ(onShow(second), firstPage);
    EXPECT_THAT(upAndDownOpacity(), Pair(150, 255));
    EXPECT_FLOAT_EQ(player.find(second.thumbnail(1)).scaleY(), isMakeup() ? 0.8f : 1);
    EXPECT_FALSE(player.find(stylist.button(1)).isRunningAction());
    EXPECT_TRUE(player.find(stylist.button(2)).isRunningAction());
}

TEST_P(ItemPanels, TheWobbleMarksOnlyAChoiceOfThisVisit) {
    stylist.toggle(shelf(1), 1);
    // Choosing item 5 replaces item 1, so one wobble is expected and not two.
    stylist.toggle(shelf(1), 5);
    stylist.open(shelf(2));
    EXPECT_THAT(wobbling(shelf(1)), ElementsAre(5));

    reopen();
    player.wait(5s);
    EXPECT_TRUE(player.sees(shelf(1).worn(5)));
    EXPECT_THAT(wobbling(shelf(1)), IsEmpty());
    // The choice outlived the visit although its wobble did not, so this tap takes the item off
    // and the flag goes from 5 to 0.
    stylist.toggle(shelf(1), 5);
    EXPECT_EQ(HairFlag, 0);
}

TEST_P(ItemPanels, DuringTheGreetingOnlyThumbnailsAnswer) {
    reopen();
    const Vec2 firstItem = player.find(shelf(1).thumbnail(1)).boxInWindow().centre();
    // Just before the greeting ends even a thumbnail and the back key do nothing, so the greeting
    // is all that is heard.
    player.wait(isMakeup() ? 2.9s : 3.8s).tap(firstItem).key();
    EXPECT_THAT(player.heard(),
                ElementsAre(isMakeup() ? "TIME TO GET READY NOW.mp3" : "TIME TO GET READY.mp3"));

    // About 3.2 seconds in for makeup and 4.1 for the wardrobe, the thumbnails have woken but the
    // home button, category buttons and arrows have not.
    player.wait(0.3s).forget().tap("Setting_2_11.png").tap(stylist.button(2)).tap(shop.downArrow);
    EXPECT_THAT(player.heard(), IsEmpty());
    player.tap(firstItem);
    EXPECT_EQ(HairFlag, 1);
}

TEST_P(ItemPanels, ATouchThatGoesHomeAndEndsOnAThumbnailLeavesTheLevelScreenAwake) {
    // A choice can switch input off for a while, and that switch belongs to the stage, not to the
    // screen. Eight neighbouring frames are tried because the outcome may depend on exactly when
    // the finger lifts during the change of screen.
    for (int frames = 55; frames <= 62; ++frames) {
        const Vec2 thumbnail = player.whereIs(shelf(1).thumbnail(1));
        player.pick("Setting_2_11.png").wait(frames * kOneFrame).up(thumbnail).wait(2s);
        ASSERT_EQ(player.screen(), "LevelScreen");
        ASSERT_TRUE(stage().input().isEnabled()) << "released after " << frames << " frames";
        player.open(shop.place);
    }
}

}  // namespace
}  // namespace tovaline
