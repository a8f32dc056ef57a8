// The scene, its panel, and the way through it.
#include "treatment/TreatmentFixture.h"
#include "treatment/TreatmentView.h"

namespace tovaline {
namespace {

using namespace testing;

TEST(TreatmentStart, SheGreetsAndNothingWorksForFiveSeconds) {
    Player player;
    player.open(Place::Levels);
    // All four globals get the same nonzero value, so the check below can tell the two that the
    // scene resets to 0 from the two it leaves at 3.
    HairFlag = EaringFlag = earing_falg = dress_Flag = 3;
    player.arriveAt(Place::Treatment).wait(1.1s);
    EXPECT_THAT(player.names(Event::Missing), IsEmpty());
    EXPECT_THAT(player.heard(), Contains(StartsWith("0. STARTING VOCAL")));
    EXPECT_THAT((std::array{HairFlag, EaringFlag, earing_falg, dress_Flag}), ElementsAre(0, 0, 3, 3));

    // 1.1 + 3.6 s puts the tap and the back key at about 4.7 s, when both must be ignored. Half a
    // second later, past the five seconds, the same tap picks the tool and starts its line.
    player.forget().wait(3.6s).tap("ice_bowl_1.png").key().wait(0.5s);
    EXPECT_THAT(player.heard(), IsEmpty());
    player.tap("ice_bowl_1.png").wait(kOneFrame);
    EXPECT_THAT(player.heard(), ElementsAre("tap button.mp3", "1. OH THIS IS AN ICE PACK.mp3"));
}

TEST_F(Treatment, TwelveStepsLeadToTheCelebrationAndEachLineIsSaidOnce) {
    playWholeTreatment(player);
    player.wait(1s);

    std::vector<std::string> lines = player.heard();
    // Spoken lines have names that begin with a digit, so this drops the other effects, such as
    // tap button.mp3. Ten lines remain for the twelve steps, and they follow the order of play,
    // not their numbers: 12 comes between 5 and 8. The greeting, number 0, is absent because open
    // forgets it.
    std::erase_if(lines, [](const std::string& name) { return !std::isdigit(name.front()); });
    EXPECT_THAT(lines, ElementsAre(StartsWith("1. "), StartsWith("2. "), StartsWith("3. "), StartsWith("4. "),
                                   StartsWith("5. "), StartsWith("12. "), StartsWith("8. "),
                                   StartsWith("10. "), StartsWith("11. "), StartsWith("13. ")));
    EXPECT_THAT(player.heard(), Contains("SFX_fullScreen_Sparcle.mp3"));
    EXPECT_TRUE(player.sees("Treatment__lips_Happy.png"));
    EXPECT_TRUE(player.find("Setting_next.png").isRunningAction());
    EXPECT_THAT(player.names(Event::Missing), IsEmpty());

    // 1.2 s is long enough for the fade to end; before that, screen() would answer "transition".
    player.tap("Setting_next.png").wait(1.2s);
    EXPECT_EQ(player.screen(), "MakeUp");
    EXPECT_EQ(tool_particle, nullptr);
}

TEST_F(Treatment, ToolsPutDownHalfWayStillLeaveNothingOnHerFace) {
    playWholeTreatment(player, 20);
    player.wait(6s);

    std::vector<std::string> left;
    const Rect face = Rect::around(player.onLayer({383, 540}), {300, 300});
    player.layer().visitInDrawingOrder([&](Node& node) {
        // Covers are judged by whether anything is drawn on them, since an empty one may stay. One
        // that is not empty is listed as "a cover", which matches none of the names allowed below
        // and so fails the test.
        if (const auto* cover = dynamic_cast<RenderTarget*>(&node)) {
            // The face is a rectangle in window coordinates, as boxInWindow() is, so the two can
            // be compared directly.
            if (!cover->isEmpty() && cover->boxInWindow().intersects(face)) left.emplace_back("a cover");
        } else if (node.isShowing() && node.zOrder() >= 0 && node.boxInWindow().intersects(face)) {
            left.emplace_back(node.picture());
        }
    });
    EXPECT_THAT(left, Each(AnyOf(IsEmpty(), StartsWith("Treatment_"), StartsWith("HV_Character"))));
}

TEST_F(Treatment, ALockedToolOnlyHushesHer) {
    player.tap("ice_bowl_1.png").wait(0.1s);
    ASSERT_THAT(player.playingEffects(), Not(IsEmpty()));
    // forget() clears the events but not the voices, so an empty list of playing effects means
    // that her line was really stopped, and an empty heard() that nothing replaced it.
    player.forget().pick("panel_injector.png").dragTo(player.onLayer({400, 400}));
    EXPECT_THAT(player.playingEffects(), IsEmpty());
    EXPECT_THAT(player.heard(), IsEmpty());
    EXPECT_FALSE(player.sees("injector_1.png") || player.sees("Hint_2.png") || player.sees("moving_ice.png"));
}

// The rows must stay in the order of the steps, because take plays up to each tool in turn and the
// row number names the hint: the first row expects Hint_1.png, the last Hint_12.png. Each tool is
// only carried a little way and put down, so its step is not done and it must still be ready.
TEST_F(Treatment, EveryToolBringsItsHintAndMarkersAndTakesThemBack) {
    struct Case {
        const char* icon;
        std::size_t markers;
    };
    int step = 0;
    for (const auto [icon, markers] : {Case{"ice_bowl_1.png", 1},
                                       {"panel_injector.png", 3},
                                       {"pimple_remover.png", 4},
                                       {"pimple_warp.png", 4},
                                       {"panel_bandage.png", 3},
                                       {"panel_plucker.png", 2},
                                       {"laser_panel.png", 2},
                                       {"face_dot_sponge.png", 1},
                                       {"hair_remover.png", 5},
                                       {"spary_bottle.png", 4},
                                       {"Paneltowel.png", 4},
                                       {"waxing_box.png", 1}}) {
        SCOPED_TRACE(icon);
        const std::string hint = "Hint_" + std::to_string(++step) + ".png";
        take(icon);
        EXPECT_TRUE(player.sees(hint));
        EXPECT_THAT(player.shown("arrow1.png"), SizeIs(markers));
        player.dragTo(player.finger() + Vec2{0, 20});
        // The next button is hidden while a tool is held and is back within 0.3 s of the lift.
        EXPECT_FALSE(player.sees("Setting_next.png"));

        player.lift().wait(0.3s);
        EXPECT_TRUE(isReady(icon) && player.sees("Setting_next.png"));
        EXPECT_FALSE(player.sees(hint) || player.sees("arrow1.png") || player.sees("laser_ray.png"));
    }
}

TEST_F(Treatment, HomeLetsHerFinishTheSentenceAndTheBackKeyDoesNot) {
    // The line is still sounding after the two frames of the tap on home, and the screen changes
    // all the same.
    player.tap("ice_bowl_1.png").wait(0.1s).tap("Setting_2_11.png");
    EXPECT_THAT(player.playingEffects(), Contains(StartsWith("1. ")));
    EXPECT_EQ(player.wait(1.2s).screen(), "LevelScreen");

    player.open(Place::Treatment).tap("ice_bowl_1.png").wait(0.1s);
    // Shows that the line had started, without which the silence checked next would prove nothing.
    // The key passes no frame, so the line cannot have run out by itself.
    EXPECT_THAT(player.heard(), Contains(StartsWith("1. ")));
    EXPECT_THAT(player.key().playingEffects(), IsEmpty());
    EXPECT_EQ(player.wait(1.2s).screen(), "LevelScreen");
}

TEST_F(Treatment, OnceSheStartsBlinkingSheKeepsOnUntilSheIsHappy) {
    // Looks once every 0.1 s, or 6 frames, so the closed eye must stay for at least that long to
    // be sure of being noticed.
    const auto blinksWithin = [&](Seconds time) {
        for (; time > 0s; time -= 0.1s) {
            if (player.wait(0.1s).sees("HV_Character_EyeAnimation1.png")) return true;
        }
        return false;
    };
    // The first blink may be long in coming, so it gets up to 300 simulated seconds, while the
    // next must follow within 3.
    ASSERT_TRUE(blinksWithin(300s));
    EXPECT_FALSE(player.sees("Treatment_eye_lash.png"));
    EXPECT_TRUE(player.wait(0.5s).sees("Treatment_eye_lash.png"));
    EXPECT_TRUE(blinksWithin(3s));

    playWholeTreatment(player);
    player.wait(0.5s);
    // With blinks at most a few seconds apart before, 120 s without one shows that they have
    // stopped and are not merely late.
    EXPECT_FALSE(blinksWithin(120s));
    EXPECT_TRUE(player.sees("Treatment_Happy.png"));
}

}  // namespace
}  // namespace tovaline
