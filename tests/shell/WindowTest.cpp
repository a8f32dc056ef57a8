/*
 * Checks screenshots pixel by pixel: the title in windows of other shapes against the title at 480
 * x 800, and the opening frames against a later one. Each title picture comes from a player of its
 * own, so the pictures compared share no state.
 */
#include <gmock/gmock.h>

#include "kit/Layout.h"
#include "support/PixelDifference.h"
#include "support/Player.h"

namespace tovaline {
namespace {

using namespace testing;

Image titleIn(Size window) {
    Player player({.window = window});
    player.open(Place::Title).wait(2s);
    return player.screenshot();
}

TEST(Window, ShowsTheScreenAsLargeAsFitsWithPlainBarsBesideIt) {
    const Image alone = titleIn({480, 800});
    struct Case {
        Size window;
        int left;
        int top;
    };
    // The reference is 480 x 800 and fits both windows unscaled, which leaves bars of (1280 - 480)
    // / 2 = 400 columns on each side in one and (1000 - 800) / 2 = 100 rows above and below in the
    // other.
    for (const auto& [window, left, top] : {Case{{1280, 800}, 400, 0}, Case{{480, 1000}, 0, 100}}) {
        const Image shot = titleIn(window);
        ASSERT_EQ(Size(shot.width, shot.height), window);
        int largest = 0;
        int bars = 0;
        int plainBars = 0;
        for (int row = 0; row < shot.height; ++row) {
            for (int column = 0; column < shot.width; ++column) {
                const Pixel pixel = shot.at(column, row);
                const int x = column - left;
                const int y = row - top;
                if (x >= 0 && x < alone.width && y >= 0 && y < alone.height) {
                    largest = std::max(largest, largestChannelDifference(pixel, alone.at(x, y)));
                } else {
                    ++bars;
                    plainBars += pixel == Pixel::of(kBarColor);
                }
            }
        }
        EXPECT_LE(largest, 2) << window.width << " x " << window.height;
        // Holds only if the whole reference rectangle lies inside the window: at 480 x 1000 that
        // leaves 480 * 200 = 96000 bar pixels, and a clipped picture would leave more.
        EXPECT_EQ(bars, shot.width * shot.height - alone.width * alone.height);
        EXPECT_EQ(plainBars, bars);
    }
}

// The stage meets each kind of draw once in the game's first frames, in a corner that the frame then
// paints over.
TEST(Window, ShowsInTheGamesFirstFramesWhatItShowsLater) {
    Player player({.window = {480, 800}});
    std::vector<Image> first;
    for (int frame = 0; frame < 40; ++frame) first.push_back(player.screenshot());
    const Image later = player.screenshot();
    for (std::size_t frame = 0; frame < first.size(); ++frame) {
        // Equality is exact, without the tolerance of the test above.
        EXPECT_TRUE(first[frame].pixels == later.pixels) << "frame " << frame;
    }
}

}  // namespace
}  // namespace tovaline
