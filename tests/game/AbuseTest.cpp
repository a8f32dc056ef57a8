// TOVALINE_ABUSE_INPUTS=126000 gives the eight screens a million inputs between them.
#include <gmock/gmock.h>

#include "game/RandomPlayer.h"
#include "spa/Walkthrough.h"
#include "treatment/Walkthrough.h"

namespace tovaline {
namespace {

using namespace testing;

constexpr int kInputsARound = 400;

// By default 2400 / 400 gives 6 rounds, and 126000 gives 315. The division drops the remainder, so
// a value below 400 gives no round at all.
int rounds() {
    return effort("TOVALINE_ABUSE_INPUTS", 2400) / kInputsARound;
}

/// Wherever the abuse has left the game, the level screen must be within reach by what is on show.
void findTheWayHome(Player& player) {
    // The order matters: each step looks at the screen that the one before it left, so after a
    // successful open the last tap is skipped.
    if (player.sees("PopUp_Close.png")) player.tap("PopUp_Close.png");
    if (player.screen() == "SplashActivity" || player.screen() == "MainScreen") player.open(Place::Levels);
    if (player.screen() != "LevelScreen") player.tap("Setting_2_11.png").wait(1.1s);
}

struct Abuse : TestWithParam<std::optional<Place>> {};

TEST_P(Abuse, LeavesNoSoundLoopingAndAlwaysAWayHome) {
    // Optional so that emplace can destroy the old player before it builds the next, which gives
    // each round without a place a fresh start.
    std::optional<Player> player(std::in_place);
    for (int round = 0; round < rounds(); ++round) {
        SCOPED_TRACE("seed " + std::to_string(round));
        if (GetParam()) {
            player->arriveAt(*GetParam());
        } else {
            player.emplace();
        }
        // The round is the seed, so the number in the trace names the inputs to repeat.
        RandomPlayer(player->forget(), round, RandomPlayer::kMayLeave).play(kInputsARound);
        ASSERT_THAT(player->playingLoops(), IsEmpty()) << player->screen();
        ASSERT_TRUE(stage().input().isEnabled()) << player->screen();
        findTheWayHome(*player);
        ASSERT_EQ(player->screen(), "LevelScreen");
        ASSERT_THAT(player->playingLoops(), IsEmpty());
    }
    EXPECT_THAT(player->missing(), IsEmpty());
}

// Picked by the index of the case, so these must stay in the order of the values below; nullopt,
// the first, is Splash.
constexpr std::array kScreenNames{"Splash", "Title",     "Levels", "Salon",
                                  "Spa",    "Treatment", "Makeup", "DressUp"};

INSTANTIATE_TEST_SUITE_P(From, Abuse,
                         Values(std::nullopt, Place::Title, Place::Levels, Place::Salon, Place::Spa,
                                Place::Treatment, Place::Makeup, Place::DressUp),
                         [](const auto& test) { return kScreenNames[test.index]; });

void expectFinishableAfterAbuse(Place activity, void (*finish)(Player&)) {
    Player player;
    for (int round = 0; round < rounds(); ++round) {
        // The abuse varies in length, 400, 800 and then 1200 inputs in turn. With kStays the
        // player keeps off the ways out, since `finish` carries on from wherever it stops.
        RandomPlayer(player.open(activity), round, RandomPlayer::kStays)
            .play(kInputsARound * (1 + round % 3));
        finish(player);
        ASSERT_THAT(player.wait(3s).heard(), Contains("SFX_fullScreen_Sparcle.mp3")) << "seed " << round;
        findTheWayHome(player);
    }
}

TEST(AfterAbuse, TheSpaCanStillBeFinished) {
    expectFinishableAfterAbuse(Place::Spa, playWholeSpa);
}

TEST(AfterAbuse, TheFaceTreatmentCanStillBeFinished) {
    expectFinishableAfterAbuse(Place::Treatment, [](Player& player) { playWholeTreatment(player); });
}

}  // namespace
}  // namespace tovaline
