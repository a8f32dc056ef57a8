/*
 * Plays the makeup table through simulated touches and checks its pager, remarks, eyes,
 * celebration and the look it shares with the wardrobe. Most tests let the Stylist reach an item
 * and then compare what the Player heard or sees. Two tests call the MakeUp layer directly, for
 * effects that they do not reach by touch. The chosen items live in global flags, which is how a
 * look passes from one activity to the other.
 */
#include "makeover/MakeUp.h"
#include "makeover/MakeoverFixture.h"

namespace tovaline {
namespace {

// The values are the shelf numbers in kMakeupTable, in the order of its shelves.
enum { kHair = 1, kEyes, kBlush, kLashes, kShadow, kLips, kEarrings };

constexpr auto kClosingLine = "8 I AM LOOKING AWESOME AND GORGEOUS.mp3";

struct MakeupTable : Makeover {
    MakeupTable() : Makeover(kMakeupTable) {}

    // Throws std::bad_cast when another screen is open, so call it only while the makeup table is
    // on show.
    MakeUp& table() { return dynamic_cast<MakeUp&>(player.layer()); }
};

TEST_F(MakeupTable, ThePagerWaitsForItsArrowAndEndsInAnOrnament) {
    // One sound for three taps: there is no page before the first, and the last tap comes half a
    // second after the pager set off, while it is still turning.
    player.tap(kPagerPrevious).tap(kPagerNext).wait(0.5s).tap(kPagerNext).wait(1s);
    EXPECT_THAT(player.heard(), ElementsAre(kTapSound));
    EXPECT_TRUE(player.sees(stylist.button(3)) && !player.sees(stylist.button(2)));

    stylist.tap(kPagerNext);
    stylist.tap(kPagerNext);
    // Three turns have reached the last page. Its button 8 has no shelf behind it, so a tap there
    // leaves the hair panel open.
    player.forget().tap(kPagerNext).tap(player.find(stylist.button(8)).position());
    EXPECT_THAT(player.heard(), IsEmpty());
    EXPECT_TRUE(player.sees(shelf(kHair).thumbnail(1)));

    player.tap(stylist.button(kEarrings));
    EXPECT_THAT(player.playingEffects(), ElementsAre("makeup_vocal6.mp3"));
}

TEST_F(MakeupTable, SheRemarksOnTheFirstFourthAndSeventhItems) {
    // Builds the expected sounds of a choice, with the remark last; without a remark the list must
    // end at the small sparkle.
    const auto choice = [](const char* sound, auto... remark) {
        return ElementsAre(kTapSound, sound, kSmallSparkle, remark...);
    };
    EXPECT_THAT(soundsOf(kHair, 4), choice("Sparkle 1.mp3", IsPraise()));
    EXPECT_EQ(player.find("eventPartical1.plist").position(), (Vec2{378, 797}));
    // The second tap takes the hair off, which brings neither sparkle nor remark.
    EXPECT_THAT(soundsOf(kHair, 4), ElementsAre(kTapSound));
    EXPECT_THAT(soundsOf(kBlush, 2), choice("Sparkle 3.mp3"));
    EXPECT_THAT(soundsOf(kLashes, 7), choice("Sparkle 4.mp3", HasSubstr("EYE LASHES")));
    EXPECT_THAT(soundsOf(kLashes, 8), choice("Sparkle 4.mp3", IsPraise()));
    EXPECT_THAT(soundsOf(kShadow, 1), choice("Sparkle 1.mp3", HasSubstr("EYE SHADOW")));
    EXPECT_THAT(soundsOf(kLips, 4), choice("Sparkle 2.mp3", HasSubstr("LIPS STICK")));
}

TEST_F(MakeupTable, QuickChoicesShareOneRemark) {
    stylist.open(shelf(kLips));
    // Taps through the player, not the Stylist, whose wait of 0.7 seconds after a tap would be too
    // long for the 0.6 wanted here.
    player.forget().tap(shelf(kLips).thumbnail(2)).wait(0.6s).tap(shelf(kLips).thumbnail(1)).wait(3s);
    EXPECT_THAT(player.heard(), AllOf(Contains(HasSubstr("LIPS STICK")).Times(1), Not(Contains(IsPraise()))));
}

TEST_F(MakeupTable, AHiddenPartAppearsWithItsSparkle) {
    stylist.open(shelf(kBlush));
    // The blush appears between 0.2 and 0.3 seconds after the tap. This check must come first,
    // since it also moves the time on.
    EXPECT_FALSE(player.tap(shelf(kBlush).thumbnail(2)).wait(0.2s).sees("MakeUp_Use_Blus_2.png"));
    EXPECT_TRUE(player.wait(0.1s).sees("MakeUp_Use_Blus_2.png"));
}

TEST_F(MakeupTable, HerEyesFollowTheFingerUntilItLifts) {
    const Node& eyes = player.find("MakeUp_Use_EyeBall_0.png");
    player.press({300, 600}).dragTo({712, 370});
    // The eyes rest at (382, 553), so this finger position shifts them by (3, -3).
    EXPECT_LT(distance(eyes.position(), {385, 550}), 0.01f);
    player.lift();
    EXPECT_EQ(eyes.position(), (Vec2{382, 553}));
}

TEST_F(MakeupTable, SheCelebratesOnceWhenEveryCategoryHasBeenTouched) {
    for (int category = kHair; category < kEarrings; ++category) stylist.changeItem(shelf(category));
    EXPECT_FALSE(player.find("Setting_next.png").isRunningAction());

    // With the flag at 2, the tap on item 2 takes the earrings off. Here that completes the seven
    // categories, while in the wardrobe it would not count.
    earing_falg = 2;  // taking off what she came in counts too
    EXPECT_THAT(soundsOf(kEarrings, 2), ElementsAre(kTapSound, kClosingLine, kFullSparkle));
    // A second full round must stay without the closing line, though the next button keeps moving.
    playWholeMakeup(player.forget());
    EXPECT_THAT(player.heard(), Not(Contains(AnyOf(kClosingLine, kFullSparkle))));
    EXPECT_TRUE(player.find("Setting_next.png").isRunningAction());
}

TEST_F(MakeupTable, HerLookGoesToTheWardrobeAndComesBack) {
    // Gives each category its own item, from hair 3 to earrings 9, so that mixed-up flags would
    // show. Some wardrobe pictures are numbered one higher than the item: blush 5 appears as
    // DressUp_UseBlus_6.png.
    for (const Shelf& each : shop.shelves) stylist.toggle(each, each.number + 2);
    player.tap("Setting_next.png").wait(5.1s);
    ASSERT_EQ(player.screen(), "DressupNew");
    for (const char* picture : {"DressUp_UseHair_3.png", "DressUp_UseEyeBall_4.png", "DressUp_UseBlus_6.png",
                                "DressUp_UseEyeLash_7.png", "DressUp_UseEyeShadow_8.png",
                                "DressUp_UseLipStick_9.png", "DressUp_UseEaring_9.png"}) {
        EXPECT_TRUE(player.sees(picture)) << picture;
    }

    // A second Stylist drives the same player, because the first one knows only the makeup table's
    // pictures.
    Stylist dresser(player, kWardrobe);
    dresser.toggle(kWardrobe.shelves[0], 8);
    dresser.toggle(kWardrobe.shelves[1], 10);
    dresser.toggle(kWardrobe.shelves[4], 2);
    player.key().wait(2s).open(Place::Makeup);
    for (const char* picture :
         {"MakeUp_Use_Hair_8.png", "MakeUp_Use_NeckLase_9.png", "MakeUp_Use_Earing_2.png",
          "MakeUp_Use_EyeBall_4.png", "MakeUp_Use_Blus_5.png", "MakeUp_Use_EyeLash_7.png",
          "MakeUp_Use_EyeShadow_7.png", "MakeUp_Use_Lips_9.png"}) {
        EXPECT_TRUE(player.sees(picture)) << picture;
    }
    EXPECT_THAT(player.missing(), IsEmpty());
}

TEST_F(MakeupTable, ThePanelsCanBeHiddenEitherWay) {
    const auto panelsSeen = [&] { return std::pair{player.sees(kPagerNext), player.sees(shop.downArrow)}; };
    table().HideOnShare();
    EXPECT_THAT(panelsSeen(), Pair(false, false));
    table().ShowOnShare();
    // Despite its name this is a setter: true hides the panels and false brings them back.
    table().isAllToolosHide(true);
    EXPECT_THAT(panelsSeen(), Pair(false, false));
    table().isAllToolosHide(false);
    EXPECT_THAT(panelsSeen(), Pair(true, true));
}

TEST_F(MakeupTable, AFlyingPictureAndAGlanceLeaveNothingBehind) {
    const Node& eyes = player.find("MakeUp_Use_EyeBall_0.png");
    table().SelectImgEffect("done.png", {0, 0}, {300, 400}, 1);
    table().random_EyeAction();
    EXPECT_LT(distance(player.wait(0.95s).whereIs("done.png"), {300, 400}), 5);
    // She may glance to either side, so only the distance of 5 from her resting place is fixed.
    EXPECT_NEAR(std::abs(eyes.position().x - 382), 5, 0.01);
    EXPECT_THAT(player.wait(3.1s).findAll("done.png"), IsEmpty());
    EXPECT_EQ(eyes.position(), (Vec2{382, 553}));
}

}  // namespace
}  // namespace tovaline
