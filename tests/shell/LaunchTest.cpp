/*
 * Starts the game with chosen locales, windows, settings and assets, and checks what the launch
 * does before the title opens. Input goes in through `PlayerOptions` or a settings file written
 * beforehand; results come back as host calls, globals such as `LanguageID`, and the settings file
 * read again. A settings file has to be flushed before the `Player` is built, because the launch
 * reads it.
 */
#include <gmock/gmock.h>

#include "kit/Globals.h"
#include "shell/Language.h"
#include "support/Player.h"

namespace tovaline {
namespace {

using namespace testing;

TEST(Launch, TellsTheHostTheDevicesLanguage) {
    // The match is exact: `EN` and `de-AT` get 13, as the empty code does, although `de` alone
    // gives 10.
    const std::map<std::string, int> ids{{"de", 10}, {"zh", 54},    {"ad", 0},
                                         {"EN", 13}, {"de-AT", 13}, {"", 13}};
    for (const auto& [code, id] : ids) {
        const Player player({.locale = code});
        EXPECT_THAT(player.hostCalls(),
                    ElementsAre("call_multilang", "setTrackerWithTrackingId", "hideMore"));
        EXPECT_THAT(player.events().front().arguments, ElementsAre(HostArgument(std::to_string(id)))) << code;
    }
}

TEST(Launch, ASavedChoiceBeatsTheDeviceUnlessItIsNoLanguage) {
    // 54 is still accepted, while 55 and -1 fall back to 10, the id of the device's `de`.
    for (const auto& [saved, inForce] : std::map<int, int>{{19, 19}, {54, 54}, {55, 10}, {-1, 10}}) {
        const ScratchDirectory data;
        Settings(data.path() / "settings.xml")
            .setBool("IsLocalAppLanguage", true)
            .setInt("MyMultiLanguageID", saved)
            .flush();
        const Player player({.data = data.path(), .locale = "de"});
        EXPECT_EQ(LanguageID, inForce);
    }
}

TEST(Launch, ResetsTheSkeletonKeysThatExistHoweverManyAreClaimed) {
    const ScratchDirectory data;
    Settings before(data.path() / "settings.xml");
    // With the largest int as the claimed count, a launch that stepped through every claimed
    // number would have over two billion to try.
    before.setInt("SpineResetData", std::numeric_limits<int>::max());
    // Two names must be reset, `a` at 1000 and `b` far beyond it. 999 is below the range, and
    // 01001 has a leading zero, so their flags have to stay true.
    for (const auto& [key, name] : std::map<std::string, std::string>{
             {"999", "low"}, {"1000", "a"}, {"2000000000", "b"}, {"01001", "odd"}}) {
        before.setString(key, name).setBool("SpineDataFlag_" + name, true).flush();
    }
    { const Player player({.data = data.path()}); }

    // Opened after the block above has destroyed the player, so it reads what the launch left on
    // disk.
    const Settings after(data.path() / "settings.xml");
    const std::map<std::string, std::string> expected{
        {"SpineDataFlag_a", "false"},  {"SpineDataFlag_b", "false"},
        {"SpineDataFlag_", "false"},   {"SpineDataFlag_low", "true"},
        {"SpineDataFlag_odd", "true"}, {"SpineResetData", "1000"},
        {"SpineIndex", "1"},           {"IsAppOpenFirsTime_Spine", "false"},
        {"Ad_Gravity_Bottom", "true"}, {"AdScaleRatio", "1"},
        {"Scale_Ratio", "1"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(after.getString(key), value) << key;
}

TEST(Launch, ClassifiesTheWindowBeforeItSetsTheDesignSize) {
    // Width and height are not interchangeable: 1334 by 750 gives 44, 750 by 1334 gives 0. The
    // zero case runs last, so a 44 left in the global by an earlier launch would fail it.
    for (const auto& [window, shift] :
         {std::pair{Size{640, 1136}, 44}, {{1334, 750}, 44}, {{750, 1334}, 0}}) {
        const Player player({.window = window});
        EXPECT_EQ(I5_Width, shift);
        EXPECT_EQ(player.whereIs("play_portrait.png"), (Vec2{398, 236}));
    }
}

TEST(Texts, AreLookedUpInTheLanguageInForceAndFallBackOnTheKey) {
    const ScratchDirectory assets;
    // The language picks the slot in each array, and `af` picks slot 1. `Play` has one there,
    // `Short` ends at slot 0, and `None` has no entry, so the last two give back their key.
    assets.write("MultiLanguage.plist", R"(<plist><dict>
        <key>Play</key><array><string>-</string><string>Speel</string></array>
        <key>Short</key><array><string>-</string></array></dict></plist>)");
    const Player player({.assets = assets.path(), .locale = "af"});
    EXPECT_THAT((std::array{ZyrMultiLanguageString("Play"), ZyrMultiLanguageString("Short"),
                            ZyrMultiLanguageString("None")}),
                ElementsAre(StrEq("Speel"), StrEq("Short"), StrEq("None")));
}

TEST(Splash, OpensTheTitleOnAReleaseOverItsButtonAndHandsOverOnlyTheBackKey) {
    Player player;
    // Key 7 makes no call and the back key makes one. The press on the button ends with a release
    // elsewhere, which must not open the title.
    player.forget().key(7).key(kBackKey).pick("play_portrait.png").dragTo({20, 900}).lift();
    EXPECT_THAT(player.hostCalls(), ElementsAre("getInstance"));
    EXPECT_EQ(player.screen(), "SplashActivity");

    // The reverse drag starts off the button and ends on it, and that does open the title.
    player.press({20, 900}).dragTo({398, 236}).lift();
    EXPECT_EQ(player.screen(), "MainScreen");
    EXPECT_THAT(player.heard(), ElementsAre("Other button.mp3"));
}

}  // namespace
}  // namespace tovaline
