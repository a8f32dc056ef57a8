/*
 * Plays the salon's tool panel through simulated touches: paging, picking tools, and the spoken
 * lines and looping sounds that a drag sets off. The helpers turnTo and take bring a page or tool
 * up, then the tests press, drag and lift while reading the Player's record. Time matters
 * throughout, because a line still being spoken can hold back the next one.
 */
#include "kit/Globals.h"
#include "salon/SalonFixture.h"

namespace tovaline::salon {
namespace {

constexpr const char* kNext = "HV_Next_Button.png";
constexpr const char* kPrevious = "HV_Prev_Button.png";

TEST_F(Salon, EachPageSelectsItsLeftmostItemAndShadowsTheOthers) {
    // The picture of each page's leftmost item and the number of shadows, one for every other
    // item. Pages 5 and 6 look alike here, and the arrows tell them apart.
    const std::vector<std::pair<const char*, std::size_t>> pages{
        {"HV_Panel_ShampooBottle.png", 2}, {"HV_Panel_Dryer.png", 2},
        {"HV_Panel_Scissor.png", 2},       {"HV_Panel_Curlytool.png", 2},
        {"HV_Color_Bottle_Part2.png", 5},  {"HV_Color_Bottle_Part2.png", 5}};
    // Walks up and back down, so pages 2 to 5 are entered from both sides.
    for (const int page : {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1}) {
        SCOPED_TRACE(page);
        turnTo(player, static_cast<Page>(page));
        const auto& [leader, shadows] = pages[page - 1];
        EXPECT_TRUE(player.wait(1s).shown(leader).at(0)->isRunningAction());
        EXPECT_THAT(player.shown("HV_Panel_Tool_Shadow.png"), SizeIs(shadows));
        EXPECT_EQ(player.sees(kPrevious), page != 1);
        EXPECT_EQ(player.sees(kNext), page != 6);
    }
}

TEST_F(Salon, OnlyATapOnSomethingAtRestPicksIt) {
    // The shampoo is already selected, so even a proper tap on it stays silent. The two drags end
    // on a tool and on an arrow, but did not start there.
    player.tap("HV_Panel_ShampooBottle.png");
    player.press(kFringe).dragTo(player.whereIs("HV_Panel_Towel.png")).lift();
    player.press(kFringe).dragTo(player.whereIs(kNext)).lift();
    EXPECT_EQ(timesHeard("HV_tap button.mp3"), 0);

    player.tap("HV_Panel_Shower.png").wait(0.5s);
    // The picked tool stands 35 above its place, and the bottle picked before it is back at rest.
    EXPECT_EQ(player.find("HV_Panel_Shower.png").position(), (Vec2{600, 243 + 35}));
    EXPECT_EQ(player.find("HV_Panel_ShampooBottle.png").position(), (Vec2{123, 150}));
    // The second tap comes while the page is still turning and is ignored; otherwise page 3 would
    // be on show.
    EXPECT_TRUE(player.tap(kNext).tap(kNext).sees("HV_Panel_Dryer.png"));
}

TEST_F(Salon, EveryToolSpeaksOnceAndLoopsItsSoundForOneDrag) {
    const std::vector<std::pair<SalonTool, std::vector<std::string>>> firstDrags{
        {kShampoo, {"APPLY THE SHAMPOO .mp3", "HV_shampoo rub.mp3"}},
        {kTowel, {"WIPE OFF THE HAIR .mp3", "HV_towel.mp3"}},
        {kShower, {"USE THE SHOWER .mp3", "HV_shower.mp3"}},
        {kDryer, {"HV_blower.mp3"}},
        {kComb, {"CAREFULLY COMB MY HAIR PLEASE .mp3", "HV_comb.mp3"}},
        {kHairOil,
         {"THAT'S THE MAGIC LIQUID .mp3", "WOW MY HAIR LOOKS SO BEAUTIFUL .mp3", "HV_hair restoration.mp3"}},
        {kScissor, {"I NEED A HAIR CUT .mp3", "HV_scissor cut.mp3"}},
        {kTrimmer, {"I WISH TO TRIM MY HAIR .mp3", "HV_hair trimmer.mp3"}},
        {kRazor, {"USE THE RAZER CAREFULLY .mp3", "HV_razer.mp3"}},
        {kStraightener, {"CAN YOU USE THE STRAIGHTNER .mp3", "HV_hair straightener.mp3"}},
        {kCurler, {"I LOVE CURLS ON MY HAIR .mp3", "HV_hair design machine sound.mp3"}},
        {kSoftCurler, {"HV_hair design machine sound.mp3"}},
        {kColour, {"APPLY NICE HAIR COLOR .mp3", "HV_spray.mp3"}},
    };
    for (const auto& [tool, sounds] : firstDrags) {
        // Five seconds let the previous tool's line finish, so that it cannot hold back this
        // one's.
        take(player.wait(5s), tool);
        // The last sound in each list is the loop, and those before it are spoken. The dryer and
        // the soft curler have no line.
        EXPECT_EQ(player.forget().press(kLeftBunch).dragTo(kFringe).heard(), sounds);
        EXPECT_THAT(player.playingLoops(), ElementsAre(sounds.back()));
        // The home button is away while the finger is down and returns when it lifts.
        EXPECT_FALSE(player.sees("Setting_2_11.png"));
        EXPECT_THAT(player.lift().forget().press(kLeftBunch).dragTo(kFringe).lift().heard(),
                    ElementsAre(sounds.back()));
        EXPECT_THAT(player.playingLoops(), IsEmpty());
        EXPECT_TRUE(player.sees("Setting_2_11.png"));
    }
}

TEST_F(Salon, TheOilsLineHoldsBackTheScissorsLineWhichThenRepeats) {
    take(player, kHairOil);
    touch(kFringe);
    take(player.lift(), kScissor);
    player.press(kFringe).rub(kBareWall, 4 * 60);
    // Still silent after 240 steps of rubbing, but 300 more within the same press bring the line
    // twice.
    EXPECT_EQ(timesHeard("I NEED A HAIR CUT .mp3"), 0);
    player.rub(kBareWall, 5 * 60);
    EXPECT_EQ(timesHeard("I NEED A HAIR CUT .mp3"), 2);
}

TEST_F(Salon, TheShampooIsHeardOnlyAtTheHeightOfHerHair) {
    player.press(kFringe);
    // The upper limit lies between 900 and 911 and the lower one between 359 and 370. These
    // neighbours are 11 apart because a move shorter than 10 would be ignored.
    for (const auto& [y, loops] : {std::pair{900.f, 1}, {911, 0}, {370, 1}, {359, 0}}) {
        EXPECT_THAT(player.move({384, y}).playingLoops(), SizeIs(loops)) << y;
    }
}

TEST_F(Salon, SmallMovesAndMovesUnderThePopupDoNothing) {
    player.down(kFringe).move(kFringe + Vec2{9, 0});
    isMultiLanguagePopupOpen = true;
    player.move(kFringe + Vec2{30, 0});
    // The flag is global and must be cleared, or the moves that follow would be ignored as well.
    isMultiLanguagePopupOpen = false;
    EXPECT_EQ(count("HV_ShampooBubble.png"), 0);
    // This point is 10 from where the finger came down, just far enough for one bubble, while 9
    // was not.
    player.move(kFringe + Vec2{10, 0});
    EXPECT_EQ(count("HV_ShampooBubble.png"), 1);
}

TEST(SalonExits, TheDryerDoesNotFollowThePlayerOut) {
    for (const auto& [button, screen] :
         {std::pair{"Setting_2_11.png", "LevelScreen"}, {"Setting_next.png", "Phase5"}}) {
        // Each way out needs its own player, since the drag ends on another screen.
        Player player;
        take(player.open(Place::Salon), kDryer);
        // The finger goes down on the exit button and then rubs her hair with the dryer while the
        // screen changes.
        player.down(player.whereIs(button)).rub(kFringe, 80).lift();
        EXPECT_EQ(player.screen(), screen);
        EXPECT_THAT(player.playingLoops(), IsEmpty());
    }
}

}  // namespace
}  // namespace tovaline::salon
