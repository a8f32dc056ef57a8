// The panel, and the tools of its later pages.
#include "spa/SpaFixture.h"

namespace tovaline {
namespace {

constexpr Vec2 kUnderLeftEye{286, 482};
constexpr Vec2 kUnderRightEye{474, 482};

TEST_F(Spa, ThePagesEndAtBothSidesAndOnlyGoingForwardAnnouncesTheSpray) {
    // The arrow's place is noted on the first page, so that the same spot can be pressed on the
    // last one.
    const Vec2 nextArrow = player.whereIs("phase5_next.png");
    guest.turnToPage(6);
    player.press(nextArrow);
    EXPECT_EQ(guest.lift().page(), 6);
    guest.hold(1s).turnToPage(1);
    EXPECT_FALSE(player.sees("phase5_prev.png"));
    // The pages were turned from 1 to 6 and back, so a count of one means that the way back was
    // silent.
    EXPECT_EQ(timesHeard("TIME TO USE A SPRAY.mp3"), 1);
}

TEST_F(Spa, EveryUsableIconPicksItsOwnToolAndGetsItBack) {
    for (const spa::MovingTool& moving : spa::kMovingTools) {
        SCOPED_TRACE(moving.picture);
        const spa::Icon& icon = spa::iconOf(moving.tool);
        // The table's opacity is the state at the start of a visit. Icons that start out locked
        // are picked too, and must then leave everything as it was.
        const bool isUsable = icon.opacity == spa::kUsable;
        guest.pick(moving.tool);
        EXPECT_EQ(player.sees(moving.picture), isUsable);
        // The icon and the home button are hidden exactly while the tool is in the hand, hence the
        // inverted comparison.
        EXPECT_NE(player.sees(icon.picture), isUsable);
        EXPECT_NE(player.sees("Setting_2_11.png"), isUsable);
        guest.lift();
        EXPECT_FALSE(player.sees(moving.picture));
        EXPECT_TRUE(player.sees(icon.picture) && player.sees("Setting_2_11.png"));
        EXPECT_THAT(player.playingLoops(), IsEmpty());
    }
}

TEST_F(Spa, ASecondFingerPicksNothingAndTurnsNoPage) {
    for (const auto& [first, second] : {std::pair{kLeftSlice, kSliceShower}, {kPimpleRemover, kLeftCream}}) {
        guest.pick(first);
        // Goes through the player and not the guest, whose pick would turn the page and lift the
        // first finger on the way.
        player.forget().pick("phase5_next.png").pick(spa::iconOf(second).picture);
        EXPECT_THAT(player.heard(), IsEmpty());
        EXPECT_EQ(guest.lift().page(), spa::iconOf(first).page);
    }
    playWholeSpa(player);
    EXPECT_EQ(timesHeard("I AM SO REFRESH AND RELAX NOW .mp3"), 1);
}

TEST_F(Spa, SlicesFitEitherEyeAndKeepHerEyesShutUntilBothAreWashedOff) {
    // The left slice is dropped under the right eye. The right one, dropped at the nose between
    // the eyes, has to take the eye that is still free.
    guest.pick(kLeftSlice).jumpTo(kUnderRightEye).lift().pick(kRightSlice).jumpTo(kSpaNose).lift().hold(5s);
    EXPECT_EQ(player.find("Phase5_cucumber_left.png").position(), kUnderRightEye);
    EXPECT_EQ(player.find("Phase5_cucumber_right.png").position(), kUnderLeftEye);

    guest.pick(kSliceShower).jumpTo({330, 540}).hold(0.5s);
    EXPECT_FALSE(player.sees("Phase5_cucumber_left.png"));
    // One slice is left, and that is enough to keep the eyes shut.
    EXPECT_TRUE(player.sees("Phase5_cucumber_right.png") && player.sees("ph5_Eye_2_L.png"));
    guest.jumpTo({640, 540}).lift();
    EXPECT_FALSE(player.sees("ph5_Eye_2_L.png"));
    EXPECT_EQ(timesHeard("particle 1.mp3"), 1);

    guest.pick(kLeftSlice);
    EXPECT_TRUE(player.sees("Phase5_cucumber_left.png")) << "even though the shower left while it faded";
}

TEST_F(Spa, RingsShowThePimplesThatAreLeftAndTheLastOneUnlocksTheCotton) {
    // The pimple is at {399, 709} and the remover works at {-35, 195} from the finger, so the
    // finger goes to {434, 514}.
    guest.pick(kPimpleRemover).jumpTo({399 + 35, 709 - 195}).lift();
    EXPECT_FALSE(player.sees("round-indication2.png"));
    EXPECT_EQ(iconOpacity(kCotton), spa::kDisabled);
    guest.pick(kPimpleRemover).hold(0.2s);
    // Eight pimples less the one just removed. The rings show only with the remover in hand, as
    // the check before this pick proves.
    EXPECT_EQ(player.shown("round-indication2.png").size(), 7u);

    guest.lift();
    play("Pimples");
    // One removal above and seven by the step, which visits only the pimples still shown.
    EXPECT_EQ(timesHeard("pimple remove.mp3"), 8);
    EXPECT_EQ(timesHeard("REMOVE ALL THE PIMPLES .mp3"), 1);
    EXPECT_EQ(iconOpacity(kCotton), spa::kUsable);
}

TEST_F(Spa, ACreamFitsOnlyItsOwnEyeAndANewPageTakesItOff) {
    guest.pick(kLeftCream).jumpTo(kUnderRightEye);
    // The finger is under the wrong eye, so the cream must not stick there. The same touch then
    // moves on to the right one.
    EXPECT_EQ(timesHeard("tape apply.mp3"), 0);
    guest.jumpTo(kUnderLeftEye).lift().hold(3s);
    EXPECT_TRUE(player.sees("Phase5_Eyecream_left.png"));

    // Page 3 is visited only to take the left cream off. The right cream, laid afterwards, must
    // not bring it back or finish the job alone.
    guest.turnToPage(3).pick(kRightCream).jumpTo(kUnderRightEye).lift().hold(3s);
    EXPECT_FALSE(player.sees("Phase5_Eyecream_left.png"));
    EXPECT_TRUE(player.sees("phase5_eye_blackag.png"));
}

TEST_F(Spa, TheNoseStripWaitsUnderAPointingHandUntilItIsPulled) {
    guest.pick(kNoseStrip).dragTo(kSpaNose).lift();
    EXPECT_TRUE(player.sees("Common_Indication_Hand.png") && player.sees("phase5_nose_dirty_mask.png"));
    player.tap("Phase5_nose_mask_on_face.png").wait(1s);
    EXPECT_FALSE(player.sees("Common_Indication_Hand.png") || player.sees("phase5_nose_dirty_mask.png"));

    guest.pick(kNoseStrip).dragTo(kSpaNose).lift();
    EXPECT_FALSE(player.sees("Phase5_nose_mask_on_face.png")) << "a clean nose does not hold it";
}

TEST_F(Spa, SteamNeedsTwoUnbrokenSecondsOfContact) {
    // Just under two seconds, then a release: the next pick has to start counting from zero.
    guest.pick(kSteamer).jumpTo(kSpaNose).hold(1.9s).lift().hold(1s);
    // Leaving the face for one frame restarts the count as well. Added together, the two contacts
    // would last 3.8 seconds.
    guest.pick(kSteamer).jumpTo(kSpaNose).hold(1.9s).jumpTo({383, 0}).jumpTo(kSpaNose).hold(1.9s);
    EXPECT_EQ(timesHeard("FEELING FRESH .mp3"), 0);
    // Moving from nose to forehead keeps the contact unbroken, so 1.9 + 0.1 seconds and the frames
    // of the jumps reach two seconds.
    guest.jumpTo(kSpaForehead).hold(0.1s);
    EXPECT_EQ(timesHeard("FEELING FRESH .mp3"), 1);
    EXPECT_THAT(player.playingLoops(), IsEmpty());
}

TEST_F(Spa, TheSprayFinishesWhenOneMoveJumpsPastTwentyPoints) {
    guest.pick(kSpray);
    // These cover 18 of the 24 points, and the last move three more.
    for (const Vec2 nozzle : {Vec2{260, 660}, {345, 710}, {460, 690}, {385, 625}, {275, 440}, {380, 360}})
        guest.jumpTo(nozzle - kSprayNozzle);
    EXPECT_FALSE(player.sees("Setting_2_11.png"));
    // The count goes from 18 to 21 and is never exactly 20, so the finish has to be judged by
    // reaching the number, not by equalling it.
    guest.jumpTo(Vec2{490, 440} - kSprayNozzle);
    // Finishing blocks touches at once, while the finger is still down. The lift below waits until
    // they are taken again.
    EXPECT_FALSE(stage().input().isEnabled());
    guest.lift();
    EXPECT_EQ(timesHeard("particle 1.mp3"), 1);
    EXPECT_TRUE(player.sees("Setting_2_11.png") && player.sees("Setting_next.png"));
}

}  // namespace
}  // namespace tovaline
