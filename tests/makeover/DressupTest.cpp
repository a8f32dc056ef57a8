/*
 * Plays the wardrobe through simulated touches and checks the sounds, the worn pictures, her eyes
 * and the done button. Each test starts from a freshly opened wardrobe, where a Stylist brings the
 * item into view before the Player's record of sounds and nodes is read. A tap on a worn item
 * takes it off, so the order of taps within a test matters.
 */
#include "makeover/MakeoverFixture.h"

namespace tovaline {
namespace {

// The values are the shelf numbers in kWardrobe; shelf() subtracts 1, so kDress reads index 2.
enum { kHair = 1, kNecklace, kDress, kShoes, kEarrings };

struct Wardrobe : Makeover {
    Wardrobe() : Makeover(kWardrobe) {}

    const Node& doneButton = player.find("done.png");
};

TEST_F(Wardrobe, OddItemsArePraisedAndOnlyTakingOffClicks) {
    EXPECT_THAT(soundsOf(kHair, 3), ElementsAre("Sparkle 1.mp3", IsPraise(), kSmallSparkle));
    EXPECT_EQ(player.find("eventPartical1.plist").position(), (Vec2{387, 815}));
    EXPECT_THAT(soundsOf(kNecklace, 10), ElementsAre("Sparkle 3.mp3", kSmallSparkle));
    // The necklace is already on, so the same tap now takes it off and brings no sparkle.
    EXPECT_THAT(soundsOf(kNecklace, 10), ElementsAre(kTapSound));
    EXPECT_THAT(player.tap(stylist.button(kShoes)).playingEffects(), ElementsAre(kTapSound, "Vocal_4.mp3"));
}

TEST_F(Wardrobe, ShoesTakenOffAreNotThePairSheCameIn) {
    EXPECT_TRUE(player.sees("Dress_Shoes_Use_1.png"));
    stylist.toggle(shelf(kShoes), 2);
    stylist.toggle(shelf(kShoes), 2);
    EXPECT_TRUE(player.sees("Dress_Shoes_Use_0.png"));
}

TEST_F(Wardrobe, HerEyesIgnoreThePanelAndStayWhereAChoiceFindsThem) {
    const Node& eyes = player.find("DressUp_UseEyeBall_0.png");
    const Vec2 thumbnail = player.whereIs(shelf(kHair).thumbnail(1));
    player.press({300, 600}).dragTo(player.onLayer({512, 250})).move(thumbnail).up(thumbnail).wait(1s);
    // At rest the eyes are at (385, 851), so the drag has shifted them by (1.5, -3), and a release
    // on a thumbnail does not send them back.
    EXPECT_LT(distance(eyes.position(), {386.5f, 848}), 0.01f);
    player.tap({300, 600});
    EXPECT_EQ(eyes.position(), (Vec2{385, 851}));
}

TEST_F(Wardrobe, TheFifthChoiceMakesTheDoneButtonPulseInPlaceOfItsPraise) {
    for (int category = kHair; category < kEarrings; ++category) stylist.changeItem(shelf(category));
    earing_falg = 2;  // taking off what she came in does not count
    stylist.toggle(shelf(kEarrings), 2);
    EXPECT_FALSE(doneButton.isRunningAction());

    // Item 1 is odd and would earn praise, but as the fifth category to count it starts the pulse
    // instead.
    EXPECT_THAT(soundsOf(kEarrings, 1), ElementsAre("Sparkle 2.mp3", kSmallSparkle));
    playWholeDressUp(player);
    EXPECT_EQ(doneButton.actionCount(), 1);
    EXPECT_THAT(player.heard(), Contains(kFullSparkle).Times(1));
}

TEST_F(Wardrobe, TheDoneButtonClearsTheRoomAtAnyTimeAndLeavesTheWayHome) {
    // Both places are noted first, because the pictures are gone once the button has been tapped.
    const Vec2 thumbnail = player.whereIs(shelf(kHair).thumbnail(1));
    const Vec2 done = player.whereIs("done.png");
    player.tap(done).wait(1s).tap(done).tap(thumbnail).wait(1s);
    EXPECT_THAT(player.heard(), ElementsAre("Other button.mp3", kFullSparkle));
    EXPECT_FALSE(player.sees("done.png") || player.sees("Phs3_SubPanel.png") ||
                 player.sees(stylist.button(kDress)));
    EXPECT_EQ(player.tap("Setting_2_11.png").wait(1.1s).screen(), "LevelScreen");
}

}  // namespace
}  // namespace tovaline
