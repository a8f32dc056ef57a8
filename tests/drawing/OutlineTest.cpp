// A picture is drawn inside its outline only, so the outline must never cut what the picture shows.
#include <functional>

#include "drawing/Outline.h"
#include "scene/RenderTarget.h"
#include "stagekit/BareStage.h"

namespace stagekit {
namespace {

using namespace testing;

constexpr Pixel kInk{200, 100, 50, 255};

Image drawnBy(int width, int height, const std::function<bool(int, int)>& shows) {
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (shows(column, row)) image.pixels[static_cast<std::size_t>(row * width + column)] = kInk;
        }
    }
    return image;
}

/// Straight for most of its length, so that six corners fit it only a little closer than four.
Image roundTippedLock() {
    return drawnBy(20, 100, [](int x, int y) {
        return y >= 10 ? x >= 3 && x <= 16 : (x - 10) * (x - 10) + (y - 10) * (y - 10) <= 49;
    });
}

/// Pointed at both ends, where six corners cut off much more than four.
Image longDiamond() {
    return drawnBy(30, 120, [](int x, int y) { return 4 * std::abs(x - 15) < std::min(y, 119 - y); });
}

struct Shape {
    const char* name;
    Image image;
    float mostShareOfBox;  // of the box around the ink, which a looser outline would fill
};

std::vector<Shape> shapes() {
    return {
        {"one pixel", drawnBy(10, 10, [](int x, int y) { return x == 3 && y == 5; }), 1},
        {"a corner triangle", drawnBy(40, 40, [](int x, int y) { return x + y < 40; }), 0.6f},
        {"a disc",
         drawnBy(40, 40, [](int x, int y) { return (x - 20) * (x - 20) + (y - 20) * (y - 20) < 200; }),
         0.95f},
        {"a tapered lock",
         drawnBy(30, 100, [](int x, int y) { return std::abs(x - 15) * 100 < 12 * y + 100; }), 0.85f},
        {"a diagonal", drawnBy(50, 20, [](int x, int y) { return std::abs(x - 5 * y / 2) < 2; }), 0.5f},
        {"a full square", Image(16, 16, kInk), 1},
        {"a lock with a round tip", roundTippedLock(), 1},
        {"a long diamond", longDiamond(), 0.8f},
    };
}

float cross(Vec2 origin, Vec2 a, Vec2 b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

float areaOf(const std::vector<Vec2>& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        twice += cross({}, polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

TEST(Outline, HoldsEveryPixelThatShowsAndTheRimThatSmoothingReaches) {
    for (const auto& [name, image, mostShareOfBox] : shapes()) {
        SCOPED_TRACE(name);
        std::vector<Vec2> outline = outlineOf(image);
        ASSERT_THAT(outline.size(), AllOf(Ge(3u), Le(kMostOutlineCorners)));
        for (Vec2& corner : outline) {
            EXPECT_THAT(corner.x, AllOf(Ge(0), Le(1)));
            EXPECT_THAT(corner.y, AllOf(Ge(0), Le(1)));
            corner = {corner.x * image.width, corner.y * image.height};
        }
        const auto holds = [&outline](Vec2 point) {
            for (std::size_t i = 0; i < outline.size(); ++i) {
                if (cross(outline[i], outline[(i + 1) % outline.size()], point) < -1e-3f) return false;
            }
            return true;
        };
        Rect box;
        for (int row = 0; row < image.height; ++row) {
            for (int column = 0; column < image.width; ++column) {
                if (image.at(column, row).alpha == 0) continue;
                // The pixel's square from the bottom left, a pixel wider all round, within the picture.
                const float left = std::max(column - 1, 0);
                const float right = std::min(column + 2, image.width);
                const float bottom = std::max(image.height - row - 2, 0);
                const float top = std::min(image.height - row + 1, image.height);
                for (const Vec2 corner : {Vec2{left, bottom}, {right, bottom}, {right, top}, {left, top}}) {
                    EXPECT_TRUE(holds(corner)) << "the pixel at " << column << ", " << row;
                }
                box = box.unitedWith({left, bottom, right - left, top - bottom});
            }
        }
        EXPECT_GT(areaOf(outline), 0) << "counter-clockwise";
        EXPECT_LE(areaOf(outline), mostShareOfBox * box.width * box.height + 1e-3f);
    }
    EXPECT_THAT(outlineOf(Image(8, 8)), IsEmpty());
}

// Each corner beyond the fourth costs the renderer a triangle, which a lock of hair, drawn by the hundred,
// does not earn back in the little that it cuts off at its ends.
TEST(Outline, ALongThinPictureTakesFourCornersUnlessMoreCutOffMuch) {
    EXPECT_EQ(outlineOf(roundTippedLock()).size(), 4u);
    const std::vector<std::pair<const char*, Image>> keepMore{
        {"a long diamond", longDiamond()},
        {"a disc",
         drawnBy(40, 40, [](int x, int y) { return (x - 20) * (x - 20) + (y - 20) * (y - 20) < 200; })},
    };
    for (const auto& [name, image] : keepMore) EXPECT_GT(outlineOf(image).size(), 4u) << name;
}

struct Outlines : BareStage {
    /// Drawn turned and stretched, so that smoothing spreads every edge over several pixels.
    static Image paint(const Ref<Texture>& texture, const std::vector<Rect>& parts) {
        const auto cover = make<RenderTarget>(100, 100);
        cover->drawInto([&](Painter& painter) {
            const Transform placement =
                Transform::placing({50, 50}, 30, {2.5f, 2.5f}, texture->size().centre());
            for (const Rect& part : parts) {
                painter.drawPicture(*texture, placement, texture->size(), {255, 255, 255, 255}, kPaintOver,
                                    part);
            }
        });
        return cover->read();
    }
};

TEST_F(Outlines, ThePictureLooksAsItDidInsideItsBox) {
    for (const Shape& shape : shapes()) {
        SCOPED_TRACE(shape.name);
        const auto texture = textureOf("shape", shape.image);
        // Drawn in parts, a picture keeps to the boxes of the parts.
        const Image outlined = paint(texture, {kWholePicture});
        const Image boxed = paint(
            texture,
            {{0, 0, 0.5f, 0.5f}, {0.5f, 0, 0.5f, 0.5f}, {0, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}});
        int differing = 0;
        for (std::size_t i = 0; i < boxed.pixels.size(); ++i) {
            const Pixel a = outlined.pixels[i];
            const Pixel b = boxed.pixels[i];
            if (std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) +
                    std::abs(a.alpha - b.alpha) >
                4)
                ++differing;
        }
        EXPECT_EQ(differing, 0);
        EXPECT_THAT(boxed.pixels, Contains(Field(&Pixel::alpha, Gt(0))));
    }
}

}  // namespace
}  // namespace stagekit
