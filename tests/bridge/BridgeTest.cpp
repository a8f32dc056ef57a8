/*
 * Plays the host's part against the game: banner reports and video ad notices go in, and the tests
 * look at the log, the running scene, the saved Scale_Ratio, ScalePixels and the calls that reach
 * the host. A banner text counts by its leading number plus one, so "90" makes ScalePixels 91 and
 * the scene's scale 0.91. Tests that compare the log call forget() first, so that lines from the
 * launch do not count.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include <thread>

#include "bridge/demoClass.h"
#include "kit/Globals.h"
#include "support/Player.h"

namespace tovaline {
namespace {

using namespace testing;

// The sanitizer keeps its own heap, which the C library cannot see.
#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
std::size_t allocatedBytes() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
// Counts bytes in use rather than memory that the heap merely holds, so two readings can be
// subtracted.
std::size_t allocatedBytes() {
    return mallinfo2().uordblks;
}
#endif

// The second report must not shrink what is already shrunk: 0.91 twice over would be 0.83. The
// scene's top stays at 1024 and its bottom rises by 9% of the height, to 92.16.
TEST(Banner, ShrinksTheRunningSceneTowardsTheTopOnce) {
    Player player;
    player.forget().banner(" +90px").wait(0.5s).banner("90");
    EXPECT_THAT(player.logged(),
                ElementsAre("Scale : 0.910000", "90 View Scale", "Scale : 0.910000", "90 View Scale"));
    const Scene& scene = *stage().runningScene();
    EXPECT_FALSE(scene.isRunningAction());
    EXPECT_NEAR(scene.boxInWindow().y, 0.09 * 1024, 0.01);
    EXPECT_NEAR(scene.boxInWindow().top(), 1024, 0.01);
    EXPECT_EQ(settings().getFloat("Scale_Ratio"), 0.91f);

    // The shrinking belongs to the scene that was running when the report came; the next one
    // starts at full scale.
    player.open(Place::Title);
    EXPECT_EQ(stage().runningScene()->scaleY(), 1);
}

// 130 and 500 would scale by 1.31 and 5.01, but the scene stops at 1. ScalePixels is not limited
// in this way and becomes 501.
TEST(Banner, NeverGrowsTheSceneBeyondTheWindow) {
    Player player;
    player.open(Place::Title).banner("130").wait(1s);
    EXPECT_EQ(stage().runningScene()->scaleY(), 1);
    player.banner("500").wait(1s);
    EXPECT_THAT(stage().runningScene()->boxInWindow(), FieldsAre(0, 0, 768, 1024));
    EXPECT_EQ(ScalePixels, 501);
}

// A host may send megabytes of text from many threads before the game's thread reads any of it.
TEST(Banner, TextsAreCutBeforeTheyWait) {
    constexpr std::size_t kText = 2'000'000;
    Player player;
    player.wait(0.5s);
    // Taken after the launch has had half a second, so that less of its own work falls between the
    // two readings.
    const std::size_t before = allocatedBytes();
    std::vector<std::thread> hosts;
    for (int thread = 0; thread < 6; ++thread) {
        hosts.emplace_back([] {
            const std::string text = "90" + std::string(kText, ' ');
            for (int copy = 0; copy < 10; ++copy) hostCallbacks::ScaleMyView(text.c_str());
        });
    }
    // With the threads joined, the 60 texts have been handed over, yet the game has not been given
    // time to read them. This is when uncut copies would show.
    for (std::thread& host : hosts) host.join();
    // Uncut, the 60 texts would hold 120 MB. Pictures that the launch is still decoding may come and go
    // meanwhile, so the heap can also have shrunk.
    const auto grown = static_cast<std::ptrdiff_t>(allocatedBytes()) - static_cast<std::ptrdiff_t>(before);
    // The bound is 20 MB, a sixth of what the uncut texts would take.
    EXPECT_LT(grown, static_cast<std::ptrdiff_t>(10 * kText));
    player.forget().wait(0.1s);
    // Two lines for each of the 60 texts: cutting one must neither lose it nor harm the number at
    // its start.
    EXPECT_THAT(player.logged(), AllOf(SizeIs(120), Contains("90 View Scale")));
}

// Null, empty, no number, negative, and too large for an int: each costs one line in the log and
// changes neither the scale nor ScalePixels.
TEST(Banner, IgnoresWhatIsNoPercentage) {
    Player player;
    player.forget();
    for (const char* text : {static_cast<const char*>(nullptr), "", "tall", "-5", "99999999999"})
        hostCallbacks::ScaleMyView(text);
    player.wait(1s);
    EXPECT_THAT(player.logged(), AllOf(SizeIs(5), Each(HasSubstr("ignoring"))));
    EXPECT_EQ(stage().runningScene()->scaleY(), 1);
    EXPECT_EQ(ScalePixels, 100);
}

// Such a report comes from a faulty host: a child would be left with a sliver of the game.
TEST(Banner, NeverLeavesTheGameLessThanHalfTheWindow) {
    Player player;
    player.banner("90").wait(1s).forget();
    // 48 would give 49% and is refused, while 49 below gives exactly half and is taken. A refused
    // report leaves the scale of the earlier 90 in force, on screen and in the settings.
    for (const char* text : {"0", "-0", "48"}) player.banner(text);
    player.wait(1s);
    EXPECT_THAT(player.logged(), ElementsAre(StartsWith("ignoring the banner scale \"0\""),
                                             StartsWith("ignoring the banner scale \"-0\""),
                                             StartsWith("ignoring the banner scale \"48\"")));
    EXPECT_EQ(stage().runningScene()->scaleY(), 0.91f);
    EXPECT_EQ(ScalePixels, 91);
    EXPECT_EQ(settings().getFloat("Scale_Ratio"), 0.91f);

    player.forget().banner("49").wait(1s);
    EXPECT_THAT(player.logged(), ElementsAre("Scale : 0.500000", "49 View Scale"));
    EXPECT_EQ(stage().runningScene()->scaleY(), 0.5f);
}

TEST(Banner, LogsOnlyTheStartOfALongText) {
    Player player;
    std::string accents = "x";  // so that a cut after an even number of bytes falls inside a letter
    for (int letter = 0; letter < 5'000; ++letter) accents += "\u00e9";
    player.forget().banner(std::string(10'000, 'x')).banner(accents).wait(1s);
    ASSERT_THAT(player.logged(), ElementsAre(StartsWith("ignoring the banner scale \"xxxxxxxxxx"),
                                             StartsWith("ignoring the banner scale \"x\u00e9")));
    for (const std::string& line : player.logged()) {
        EXPECT_LT(line.size(), 100u);
        EXPECT_THAT(line, HasSubstr("...\": it is no percentage"));
    }
    // Cut between letters, the accented text is still whole letters.
    EXPECT_EQ(std::ranges::count(player.logged()[1], '\xc3'), std::ranges::count(player.logged()[1], '\xa9'));

    // The length alone is no reason to refuse: the number stands at the start, so it survives the
    // cut.
    player.forget().banner("90" + std::string(9'998, ' ')).wait(1s);
    EXPECT_THAT(player.logged(), ElementsAre("Scale : 0.910000", "90 View Scale"));
}

// With no scene to scale, the callback still sets ScalePixels, but it must not save a ratio.
TEST(Banner, IsOnlyNotedWhileNoSceneRuns) {
    const ScratchDirectory folder;
    Journal journal;
    Files files(folder.path(), folder.path());
    Audio silence;
    RecordedHost host(journal);
    // The stage is declared last and so destroyed first, while the files, audio and host given to
    // it still exist.
    const Stage empty({.openView = {}, .files = files, .audio = silence, .host = host, .language = ""});
    hostCallbacks::ScaleMyView("80");
    EXPECT_EQ(ScalePixels, 81);
    EXPECT_THAT(settings().keys(), IsEmpty());
}

// Neither notice needs a frame to pass: the answer changes as soon as the callback returns.
TEST(Host, ItsVideoAdIsRemembered) {
    const Player player;
    hostCallbacks::isAdColonyAdAvailable();
    EXPECT_TRUE(demoClass::isAdcolonyAdAvailable());
    hostCallbacks::AdColonyVideoShown();
    EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());
}

// A missing method must not stop the arrival at the title. The lack of sendScreen is logged, that
// of hideMore leaves no line, and mainScreenFalse still reaches the host.
TEST(Host, MayLackMethods) {
    Player player;
    player.host().lacks = {"sendScreen", "hideMore"};
    player.forget().arriveAt(Place::Title);
    EXPECT_THAT(player.logged(), ElementsAre("called", "Failed to find static method of sendScreen"));
    EXPECT_THAT(player.hostCalls(), ElementsAre("mainScreenFalse"));
}

}  // namespace
}  // namespace tovaline
