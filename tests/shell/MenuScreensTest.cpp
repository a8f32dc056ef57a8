/*
 * Walks between the title, the level screen and the language popup, and checks timing, sounds and
 * host calls. `forget` clears the recorded events, so each expectation covers what happened since
 * the last one. The language and the popup's open state are globals that outlive a scene, which is
 * why several tests change scenes or restart the game before they look.
 */
#include <gmock/gmock.h>

#include "core/Log.h"
#include "kit/Globals.h"
#include "support/Player.h"

namespace tovaline {
namespace {

using namespace testing;

constexpr auto kLanguageButton = "MainScreen_mulity.png";

TEST(Title, WakesAfterOneSecond) {
    Player player;
    // The key and the tap come 0.1 s before the title wakes and must leave no event behind, not
    // even a delayed one.
    player.arriveAt(Place::Title).forget().wait(0.9s).key().tap("MainScreen_play.png");
    EXPECT_THAT(player.events(), IsEmpty());
    // Key 99 stands for any key: unlike the splash screen, the title answers it.
    player.wait(0.1s).key(99);
    EXPECT_THAT(player.names(Event::Music), ElementsAre("main screen  music.mp3"));
    EXPECT_THAT(player.heard(), ElementsAre("TOVALINE.mp3"));
    EXPECT_THAT(player.hostCalls(), ElementsAre("mainScreenTrue", "showMore", "getInstance"));
}

TEST(Title, SaysItsNameAgainWhenTappedButNotTooOften) {
    Player player;
    const Vec2 title = player.open(Place::Title).onLayer({397, 845});
    // The title has just said its name on waking, so a tap 2 s after opening is too early.
    EXPECT_THAT(player.wait(2s).tap(title).heard(), IsEmpty());
    // The first of these taps is heard. The second, 2 s later, is not, and the one 3 s after the
    // heard tap is heard again.
    EXPECT_THAT(player.wait(2s).tap(title).wait(2s).tap(title).heard(), ElementsAre("TOVALINE.mp3"));
    EXPECT_THAT(player.wait(1s).tap(title).heard(), SizeIs(2));
}

TEST(Title, IsEnglishInALanguageWithoutAPicture) {
    Player player({.locale = "it"});
    EXPECT_TRUE(player.open(Place::Title).sees("MainScreen_title_13.png"));
    // Only the picture falls back to 13. The language in force stays 25.
    EXPECT_EQ(LanguageID, 25);
    EXPECT_THAT(player.missing(), IsEmpty());
}

TEST(Levels, AskForAnAdAndLeadBackByButtonOrAnyKey) {
    Player player;
    player.open(Place::Title).tap("MainScreen_play.png").wait(1.5s);
    EXPECT_EQ(player.screen(), "LevelScreen");
    EXPECT_THAT(player.hostCalls(), ElementsAre("hideMore", "sendScreen", "mainScreenFalse", "hideMore",
                                                "showMore", "showInterstitialAd"));
    EXPECT_THAT(player.names(Event::Music), ElementsAre("LEVEL  SCREEN.mp3"));

    EXPECT_EQ(player.tap("levelscreen_home.png").wait(1s).screen(), "MainScreen");
    EXPECT_EQ(player.open(Place::Levels).key(99).wait(1s).screen(), "MainScreen");
}

TEST(Levels, EachIconOpensItsActivityHalfASecondLater) {
    const std::map<std::string, std::string> doors{{"hair_salon", "HairSalon"},
                                                   {"spa", "Phase5"},
                                                   {"treatment", "TreatmentView"},
                                                   {"makeup", "MakeUp"},
                                                   {"dressup", "DressupNew"}};
    Player player;
    for (const auto& [icon, screen] : doors) {
        // The key right after the tap must be ignored, or it would lead back to the title before
        // the activity opens.
        player.open(Place::Levels).tap("levelscreen_" + icon + ".png").key().wait(0.4s);
        EXPECT_EQ(player.screen(), "LevelScreen");
        EXPECT_THAT(player.heard(), ElementsAre("Other button.mp3", "particle 1.mp3"));
        EXPECT_EQ(player.wait(0.3s).screen(), screen);
        // The salon swallows keys for over 5 s after it opens, so 6 s have to pass before the key
        // can count.
        EXPECT_EQ(player.wait(6s).key().wait(1s).screen(), "LevelScreen");
    }
}

TEST(Levels, NoTapCanLandOnBothTopButtons) {
    Player player;
    // The check runs on every frame of the minute below, so a brief overlap between moving buttons
    // is caught. A failed `ASSERT_FALSE` leaves just the lambda, and the wait carries on.
    player.open(Place::Levels).afterEachFrame = [&] {
        ASSERT_FALSE(
            player.find("levelscreen_home.png").box().intersects(player.find(kLanguageButton).box()));
    };
    player.wait(60s);
}

TEST(LanguagePopup, APickRestartsTheTitleInThatLanguageAndSurvivesARestart) {
    const ScratchDirectory data;
    {
        Player player({.data = data.path()});
        // The position in the array is the button's number, the value its language: button 0 picks
        // 54, button 1 picks 19. Even buttons are tried from the title, odd ones from the levels.
        constexpr std::array kIds{54, 19, 10, 15, 41, 29, 26, 34, 2, 21, 13};
        for (int button = 0; button < std::ssize(kIds); ++button) {
            player.open(button % 2 ? Place::Levels : Place::Title).tap(kLanguageButton);
            player.tap(formatted("Language_%d.png", button)).wait(0.1s);
            EXPECT_TRUE(player.sees(formatted("MainScreen_title_%d.png", kIds[button])));
        }
        EXPECT_THAT(player.missing(), IsEmpty());
    }
    // The first player is gone by now, and the new one opens the same data directory. The last
    // pick, 13, has to win over the device's `ja`.
    Player restarted({.data = data.path(), .locale = "ja"});
    EXPECT_TRUE(restarted.open(Place::Title).sees("MainScreen_title_13.png"));
}

TEST(LanguagePopup, KeepsTapsFromTheScreenUntilItIsClosed) {
    Player player;
    // The button's place is noted before the popup opens, so that the tap below lands where the
    // button lies underneath.
    const Vec2 home = player.open(Place::Levels).whereIs("levelscreen_home.png");
    player.tap(kLanguageButton).forget().tap(home).tap({1, 1}).wait(2s);
    EXPECT_TRUE(isMultiLanguagePopupOpen);
    EXPECT_THAT(player.events(), IsEmpty());
    EXPECT_THAT(player.tap("PopUp_Close.png").hostCalls(), ElementsAre("showMore"));
    EXPECT_FALSE(isMultiLanguagePopupOpen);

    player.open(Place::Title).tap(kLanguageButton).forget().key();
    // Closing by key on the title also reports `mainScreenTrue`, which closing by the button on
    // the level screen does not.
    EXPECT_THAT(player.hostCalls(), ElementsAre("showMore", "mainScreenTrue"));
    EXPECT_FALSE(isMultiLanguagePopupOpen || player.sees("PopUp_Box.png"));
}

TEST(LanguagePopup, DoesNotLeaveItsFlagSetWhenItsSceneGoes) {
    Player player;
    player.open(Place::Levels).tap(kLanguageButton);
    // The scene is replaced directly, without closing the popup, so the flag has to be cleared as
    // the old scene goes away.
    stage().replaceScene(make<Scene>());
    player.wait(kOneFrame);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
}

}  // namespace
}  // namespace tovaline
