// The visit as a whole: arriving, finishing and leaving.
#include <ranges>

#include "kit/Globals.h"
#include "spa/SpaFixture.h"

namespace tovaline {
namespace {

constexpr const char* kClosingLine = "I AM SO REFRESH AND RELAX NOW .mp3";
constexpr const char* kCelebration = "SFX_fullScreen_Sparcle.mp3";

TEST(SpaArrival, SheSaysHelloBeforeAnyToolCanBePicked) {
    Player player;
    player.arriveAt(Place::Levels);
    // Set to 3 beforehand so that a reset can be told from a value left alone: entering the spa
    // clears the first two and keeps the third.
    dress_Flag = LipFlag = EaringFlag = 3;
    player.arriveAt(Place::Spa).forget();
    EXPECT_EQ(dress_Flag + LipFlag, 0);
    EXPECT_EQ(EaringFlag, 3);

    // The key comes during the greeting and must do nothing, since the visit goes on below.
    player.wait(0.9s).key();
    EXPECT_FALSE(player.sees("Phase5_showerPanal.png"));
    player.wait(3.2s);
    EXPECT_TRUE(player.sees("ph5_Eye_2_L.png")) << "her first blink";
    player.wait(0.6s).pick("Phase5_showerPanal.png");
    EXPECT_FALSE(player.sees("ph5_Eye_2_L.png"));
    // The list is exact, so it also shows that the early pick made no sound. The same pick works
    // below once the greeting is over.
    EXPECT_THAT(player.heard(),
                ElementsAre("TIME TO TAKE UP THE SPA TREATMENT.mp3", "APPLY THE FACE MASK .mp3"));

    player.lift().wait(0.6s).pick("Phase5_showerPanal.png");
    EXPECT_THAT(player.playingLoops(), ElementsAre("Shower.mp3"));
}

TEST_F(Spa, AllStepsLeaveACleanFaceAndOneCelebration) {
    playWholeSpa(player);
    for (const char* trouble : {"phase5_dirty-mask.png", "phase5_face-dot.png", "phase5_nose_dirty_mask.png",
                                "phase5_eye_blackag.png", "phase5_pimple.png", "phase5_pimple_dot.png",
                                "eye_brow_hair_L1.png", "phase4_Water_Drop_animation.png"})
        EXPECT_FALSE(player.sees(trouble)) << trouble;
    EXPECT_EQ(timesHeard(kCelebration), 1);

    // Forgetting what was heard makes the counts below cover the second round alone.
    player.forget();
    playWholeSpa(player);
    EXPECT_EQ(timesHeard(kCelebration) + timesHeard(kClosingLine), 0);
    EXPECT_EQ(timesHeard("particle 1.mp3"), 2) << "only the towels sparkle every time";
    EXPECT_THAT(player.playingLoops(), IsEmpty());
    EXPECT_THAT(player.missing(), IsEmpty());
}

TEST_F(Spa, PagesMayBeDoneBackwardsAndAMaskInterrupted) {
    guest.pick(kMaskBrush).dragTo(kSpaNose).lift();
    // In reverse, Marks comes before Pimples, while the cotton is still disabled, so it has no
    // effect. Playing it once more after the loop completes the visit.
    for (const SpaStep& step : spaSteps() | std::views::reverse) step.play(guest);
    EXPECT_EQ(timesHeard(kClosingLine), 0) << "the cotton was still locked when its turn came";
    play("Marks");
    EXPECT_EQ(timesHeard(kClosingLine), 1);
}

class SpaWithout : public Spa, public testing::WithParamInterface<SpaStep> {};

TEST_P(SpaWithout, NothingIsCelebrated) {
    for (const SpaStep& step : spaSteps()) {
        // Steps are told apart by their function pointers, so two steps must not share one
        // function.
        if (step.play != GetParam().play) step.play(guest);
    }
    player.wait(1s);
    EXPECT_EQ(timesHeard(kClosingLine), 0);

    GetParam().play(guest);
    // If the step left out was Pimples, Marks found the cotton locked and has to be repeated. In
    // the other cases it is already done, and the closing line must still be heard just once.
    play("Marks");
    EXPECT_EQ(timesHeard(kClosingLine), 1);
}

// The step's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(OneStep, SpaWithout, testing::ValuesIn(spaSteps().begin(), spaSteps().end()),
                         [](const auto& step) { return step.param.name; });

TEST_F(Spa, TheBackKeySilencesTheToolInHandAndASecondVisitStartsAfresh) {
    play("Pimples");
    guest.pick(kSteamer).dragTo(kSpaNose);
    // Forgetting after the key leaves only later sounds in the record, and three seconds is longer
    // than the steam needs, so a steamer still at work would be heard.
    player.key().forget().wait(3s);
    EXPECT_EQ(player.screen(), "LevelScreen");
    EXPECT_THAT(player.playingLoops(), IsEmpty());
    EXPECT_EQ(timesHeard("FEELING FRESH .mp3"), 0);

    player.open(Place::Spa);
    // The guest holds only the player, so it stays usable across the two visits.
    EXPECT_EQ(guest.page(), 1);
    EXPECT_EQ(player.shown("phase5_pimple.png").size(), 8u);
}

TEST_F(Spa, TheTopButtonsLeadHomeAndOnward) {
    player.tap("Setting_2_11.png").wait(1.5s);
    EXPECT_EQ(player.screen(), "LevelScreen");
    player.open(Place::Spa).tap("Setting_next.png").wait(1.5s);
    EXPECT_EQ(player.screen(), "TreatmentView");
}

}  // namespace
}  // namespace tovaline
