// What each step counts, and what it does to her face.
#include "treatment/TreatmentFixture.h"

namespace tovaline {
namespace {

using namespace testing;

/// The largest change of a colour channel near a point of the window.
int changeAround(const Image& before, const Image& after, Vec2 point) {
    // Samples 17 by 17 points, from -8 to 8 each way, in window units. Only green and blue are
    // compared, so a change in red alone counts as 0.
    constexpr float kReach = 8;
    int change = 0;
    for (float y = -kReach; y <= kReach; ++y) {
        for (float x = -kReach; x <= kReach; ++x) {
            const Pixel was = Player::pixelAt(before, point + Vec2{x, y});
            const Pixel is = Player::pixelAt(after, point + Vec2{x, y});
            change = std::max({change, std::abs(was.green - is.green), std::abs(was.blue - is.blue)});
        }
    }
    return change;
}

TEST_F(Treatment, RubbingChangesHerFaceUnderTheToolAndNowhereElse) {
    struct Case {
        const char* icon;
        Vec2 rubbed;
        Vec2 spared;
    };
    for (const auto [icon, rubbed, spared] : {
             Case{"ice_bowl_1.png", {280, 675}, {325, 690}},
             {"panel_plucker.png", {405, 503}, {484, 425}},
             {"laser_panel.png", {388, 497}, {484, 425}},
             {"face_dot_sponge.png", {290, 432}, {485, 432}},
             {"Paneltowel.png", {351, 470}, {324, 641}},
             {"waxing_box.png", {300, 632}, {450, 632}},
         }) {
        SCOPED_TRACE(icon);
        take(icon).lift();
        // Both pictures are taken with the finger lifted, so the held tool is in neither, and what
        // differs is what the rubbing left behind.
        const Image before = player.screenshot();
        pickTreatmentTool(player, icon).move(at({rubbed.x, 200})).rub(at(rubbed), 10).lift();
        const Image after = player.screenshot();
        // at() gives the place for the finger that brings the held tool to a spot, while onLayer()
        // gives the spot itself, which is where the pixels are read.
        EXPECT_GT(changeAround(before, after, player.onLayer(rubbed)), 30);
        EXPECT_LT(changeAround(before, after, player.onLayer(spared)), 3);
    }
}

// Every spot gets its full number of moves except the last, which is left one short; the final
// move is then made alone to show that it ends the step. For the laser that is 160 + 159 moves
// with the meter at 318 * 0.3 = 95.4, for the ice 69 moves with the meter at 69 * 1.35 = 93.15.
TEST_F(Treatment, RubbingStepsEndOnTheirLastHit) {
    struct Case {
        const char* icon;
        std::vector<Vec2> spots;
        int hitsEach;
        float lastPercentage;
    };
    for (const Case& step : {
             Case{"ice_bowl_1.png", {{302, 675}}, 70, 69 * 1.35f},
             {"pimple_warp.png", {{351, 649}, {320, 489}, {427, 468}, {446, 398}}, 52, 100},
             {"panel_plucker.png", {{388, 497}, {484, 435}}, 140, 100},
             {"laser_panel.png", {{388, 497}, {484, 435}}, 160, 318 * 0.3f},
             {"face_dot_sponge.png", {{292, 457}, {490, 456}}, 100, 198 * 0.48f},
             {"Paneltowel.png", {{324, 665}, {395, 590}, {351, 480}, {363, 384}}, 51, 202 * 0.38f},
         }) {
        SCOPED_TRACE(step.icon);
        take(step.icon);
        for (const Vec2& spot : step.spots) {
            // Comparing addresses finds the last spot, which works because the loop takes the
            // spots by reference.
            player.rub(at(spot), step.hitsEach - (&spot == &step.spots.back() ? 1 : 0));
        }
        EXPECT_NEAR(meter(), step.lastPercentage, 0.01);
        EXPECT_TRUE(player.sees("progrese-bar.png"));
        player.rub(at(step.spots.back()), 1);
        // The bar goes and the tool locks while the finger is still down, so the step does not
        // wait for the lift.
        EXPECT_FALSE(player.sees("progrese-bar.png") || isReady(step.icon));
        player.lift();
    }
}

TEST_F(Treatment, RubbingSoundsInPiecesOfOneSecond) {
    // 150 moves are 150 frames, or 2.5 s, so pieces start at about 0, 1 and 2 s. The third is only
    // half played when the finger lifts, so its absence afterwards shows that the lift cuts it
    // off.
    take("laser_panel.png").rub(at({100, 300}), 150);
    EXPECT_EQ(timesHeard("laser.mp3"), 3);
    EXPECT_THAT(player.lift().playingEffects(), Not(Contains("laser.mp3")));
}

TEST_F(Treatment, OnlyADownwardSwipeOfTheRightLengthPushesThePlunger) {
    take("panel_injector.png").move(at({404, 630})).lift();
    EXPECT_EQ(player.find("injector_1.png").parent()->position(), (Vec2{265, 170}));
    // Down is towards smaller y here. 99.5 is too short, 130.5 too long, and -115 has a good
    // length but goes up. All three end at y = 520.
    for (const float down : {99.5f, 130.5f, -115.0f}) swipe({480, 520 + down}, {0, -down});
    EXPECT_EQ(timesHeard("injection give.mp3"), 0);

    // Both swipes have a valid length, but the second comes while the first push is under way and
    // must not start another, hence one sound and not two.
    swipe({480, 620}, {0, -100.5f});
    swipe({480, 620}, {0, -115}).wait(1.1s);
    EXPECT_EQ(timesHeard("injection give.mp3"), 1);
    EXPECT_FLOAT_EQ(static_cast<BarMeter&>(player.find("injector_blood.png")).percentage(), 35);
    EXPECT_FALSE(player.sees("injection_injury_1.png") || player.sees("injector_1.png"));
    EXPECT_TRUE(isReady("panel_injector.png"));
}

TEST_F(Treatment, ALaidBandageWaitsForASwipeAlongItsArrow) {
    take("panel_bandage.png").move(at({475, 462})).lift();
    // Each swipe starts at the end point minus its own movement, so all of them, the right one
    // included, end at (477, 461) and differ only in direction and length. The wrong ones are
    // vertical, too short, too long and to the right.
    for (const Vec2 wrong : {Vec2{0, -60}, {-49.5f, 0}, {-70.5f, 0}, {60, 0}})
        swipe(Vec2{477, 461} - wrong, wrong);
    EXPECT_FALSE(isReady("panel_bandage.png"));

    swipe({537, 461}, {-60, 0}).wait(0.4s);
    EXPECT_TRUE(isReady("panel_bandage.png"));
    EXPECT_THAT(player.shown("bandage_1.png"), ElementsAre(Property(&Node::opacity, kOpaque)));
}

TEST_F(Treatment, ThePluckerNeedsFreshCottonInEveryDrag) {
    take("panel_plucker.png").lift();
    // Picking the tool up again brings no cotton, so 20 moves count for nothing. Passing over the
    // bowl supplies it, without needing a frame there, and the next 10 moves add 0.38 each.
    player.pick(tool).rub(at({388, 497}), 20);
    EXPECT_EQ(meter(), 0);
    player.move(player.whereIs("cotton_on_bowl.png")).rub(at({388, 497}), 10);
    EXPECT_NEAR(meter(), 3.8, 0.01);
}

TEST_F(Treatment, EveryHairHasAMarkerOfItsOwn) {
    take("hair_remover.png");
    const std::vector<Node*> markers = player.shown("arrow1.png");
    ASSERT_THAT(markers, SizeIs(5));
    for (std::size_t k = 0; k < markers.size(); ++k) {
        // Markers come in drawing order, so the first is paired with hair_1.png, and a change in
        // the order of either would break the pairing.
        const Node& hair = player.find("hair_" + std::to_string(k + 1) + ".png");
        EXPECT_LT(distance(markers[k]->position(), hair.position()), 50) << hair.picture();
    }
}

TEST_F(Treatment, TheMistShowsOnlyBrieflyWhereAGermTurnsToWater) {
    const Node& mist = player.find("GunSparyParticle.plist");
    // No frame passes between the move and the checks, so the touch itself must show the mist and
    // swap the germ for water. The 35 moves that follow take about 0.6 s, enough for the mist to
    // go, and must not spray again on the spot already treated.
    take("spary_bottle.png").move(at({351, 470}));
    EXPECT_TRUE(mist.isVisible() && player.sees("germ_water.png") && !player.sees("germ_3.png"));
    EXPECT_FALSE(player.rub(at({351, 470}), 35).find("GunSparyParticle.plist").isVisible());
    EXPECT_EQ(timesHeard("spray.mp3"), 1);
}

TEST_F(Treatment, ATapOnTheLockedWaxingBoxLeavesTheFinishedCreamAlone) {
    take("waxing_box.png")
        .rub(at({318, 622}), kThoroughRub)
        .rub(at({435, 615}), kThoroughRub)
        .lift()
        .wait(2s);
    ASSERT_FALSE(isReady(tool));
    // The log is emptied first, so only lines written by these two taps are judged.
    player.forget().tap(player.onLayer({450, 30})).tap("waxing_tool.png");
    EXPECT_THAT(player.logged(), Not(Contains(StartsWith("getScale"))));

    // Ten units are enough to pull off the finished cream. Picking the tool up afterwards brings
    // the hint back, because a second cream is still to come.
    swipe({300, 614}, {10, 0}).wait(0.6s);
    EXPECT_FALSE(player.sees("cream_1.png") || player.sees("bandage_1.png") || player.sees("Hint_12.png"));
    EXPECT_TRUE(player.pick("waxing_tool.png").sees("Hint_12.png"));

    // The second cream comes off as soon as its left half is spread.
    player.rub(at({349, 448}), kThoroughRub).lift();
    // Spreading alone does not finish the step; her face changes only with the swipe that follows.
    EXPECT_FALSE(player.sees("Treatment_Happy.png"));
    EXPECT_TRUE(swipe({350, 450}, {10, 0}).sees("Treatment_Happy.png"));
}

}  // namespace
}  // namespace tovaline
