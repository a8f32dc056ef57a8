#include "core/Letterbox.h"

#include "stagekit/BareStage.h"

namespace stagekit {
namespace {

using namespace testing;

TEST(Letterbox, FitsTheLargestFrameOfItsShapeInWholePixels) {
    struct Case {
        Size shape;
        Size window;
        Rect frame;
    };
    for (const auto& [shape, window, frame] : {
             Case{{3, 5}, {768, 1280}, {0, 0, 768, 1280}},     // the same shape: no bars
             Case{{3, 5}, {1280, 800}, {400, 0, 480, 800}},    // wide: bars left and right
             Case{{3, 5}, {480, 1000}, {0, 100, 480, 800}},    // tall: bars above and below
             Case{{3, 5}, {1001, 1000}, {200, 0, 600, 1000}},  // an odd bar is a pixel wider on the right
             Case{{3, 5}, {301, 1000}, {0, 249, 301, 502}},    // the height rounds to a whole pixel
             Case{{3, 5}, {2, 1}, {0, 0, 1, 1}},
             Case{{}, {1280, 800}, {0, 0, 1280, 800}},  // no shape: the window's own
         }) {
        EXPECT_EQ(Letterbox::fit(shape, window), frame) << window.width << " x " << window.height;
    }
}

TEST(Letterbox, MapsTheFrameExactlyAndClampsWhatLiesBesideIt) {
    constexpr Size kDesign{768, 1024};
    const Letterbox wide({400, 0, 480, 800}, kDesign);
    const Letterbox tall({0, 100, 480, 800}, kDesign);
    struct Case {
        const Letterbox& window;
        Vec2 point;
        bool isOnTheFrame;
        Vec2 design;
    };
    for (const auto& [window, point, isOnTheFrame, design] : {
             Case{wide, {400, 0}, true, {0, 1024}},  // the frame's corners
             Case{wide, {880, 800}, true, {768, 0}},
             Case{wide, {640, 400}, true, {384, 512}},  // its middle
             Case{wide, {520, 200}, true, {192, 768}},
             Case{wide, {399.5f, 300}, false, {0, 640}},  // the left bar's pixel next to the frame
             Case{wide, {100, 400}, false, {0, 512}},
             Case{wide, {1279.5f, 300}, false, {768, 640}},  // the last pixel of the right bar
             Case{wide, {-50, -20}, false, {0, 1024}},       // a drag beyond the window
             Case{wide, {2000, 400}, false, {768, 512}},
             Case{tall, {240, 50}, false, {384, 1024}},  // the bar above
             Case{tall, {240, 950}, false, {384, 0}},    // the bar below
             Case{tall, {120, 100}, true, {192, 1024}},
             Case{tall, {360, 700}, true, {576, 256}},
         }) {
        EXPECT_EQ(window.covers(point), isOnTheFrame) << point.x << ", " << point.y;
        EXPECT_THAT(window.toSpace(point), IsAbout(design)) << point.x << ", " << point.y;
        if (isOnTheFrame) {
            EXPECT_THAT(window.toWindow(design), IsAbout(point));
        }
    }
}

}  // namespace
}  // namespace stagekit
