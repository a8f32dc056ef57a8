// Stamps flattened on the processor look as the same stamps painted one over another, each pixel to a shade.
#include "drawing/Flattening.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace stagekit {
namespace {

/// A round bubble with a soft rim, some colour in it, and a clear hole, premultiplied.
Image bubble(int width, int height) {
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const double x = (column + 0.5) / width * 2 - 1;
            const double y = (row + 0.5) / height * 2 - 1;
            const double from = std::hypot(x, y);
            const double opacity = from > 1 ? 0 : from > 0.8 ? (1 - from) / 0.2 : from < 0.15 ? 0.3 : 1;
            const auto channel = [&](double colour) {
                return static_cast<std::uint8_t>(std::lround(colour * opacity * 255));
            };
            image.pixels[static_cast<std::size_t>(row * width + column)] = {
                channel(0.5 + 0.5 * x * x), channel(0.8 - 0.2 * y), channel(1), channel(1)};
        }
    }
    return image;
}

/// The plain way: every stamp painted over what lies under it, oldest first, in real numbers. A pixel
/// belongs to a stamp when its centre lies inside, and shows what lies between the four texels around
/// that point of the picture, whose edge goes on beyond it.
std::vector<std::array<double, 4>> paintedOver(const Image& picture, std::span<const Stamp> stamps, int width,
                                               int height) {
    std::vector<std::array<double, 4>> canvas(static_cast<std::size_t>(width * height));
    const auto texel = [&](int column, int row) {
        const Pixel& pixel =
            picture.at(std::clamp(column, 0, picture.width - 1), std::clamp(row, 0, picture.height - 1));
        return std::array<double, 4>{double(pixel.red), double(pixel.green), double(pixel.blue),
                                     double(pixel.alpha)};
    };
    for (const Stamp& stamp : stamps) {
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                const double x = column + 0.5;
                const double y = row + 0.5;
                if (x < stamp.left || x >= stamp.right || y < stamp.top || y >= stamp.bottom) continue;
                const double u = (x - stamp.left) / (stamp.right - stamp.left) * picture.width - 0.5;
                const double v = (y - stamp.top) / (stamp.bottom - stamp.top) * picture.height - 0.5;
                const int left = static_cast<int>(std::floor(u));
                const int top = static_cast<int>(std::floor(v));
                const double across = u - left;
                const double down = v - top;
                std::array<double, 4> sample{};
                for (std::size_t channel = 0; channel < 4; ++channel) {
                    const double upper =
                        texel(left, top)[channel] * (1 - across) + texel(left + 1, top)[channel] * across;
                    const double lower = texel(left, top + 1)[channel] * (1 - across) +
                                         texel(left + 1, top + 1)[channel] * across;
                    sample[channel] = upper * (1 - down) + lower * down;
                }
                auto& pixel = canvas[static_cast<std::size_t>(row * width + column)];
                for (std::size_t channel = 0; channel < 4; ++channel) {
                    pixel[channel] = sample[channel] + pixel[channel] * (1 - sample[3] / 255);
                }
            }
        }
    }
    return canvas;
}

/// The most that a channel of the flattened picture is off, and how many pixels are off by more than two.
struct Difference {
    double most = 0;
    int offByMoreThanTwo = 0;
};

Difference compare(const Image& flat, Vec2 corner, const std::vector<std::array<double, 4>>& painted,
                   int width, int height) {
    Difference difference;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int x = column - static_cast<int>(corner.x);
            const int y = row - static_cast<int>(corner.y);
            const bool isInside = x >= 0 && y >= 0 && x < flat.width && y < flat.height;
            const Pixel pixel = isInside ? flat.at(x, y) : Pixel{};
            const std::array<double, 4> got{double(pixel.red), double(pixel.green), double(pixel.blue),
                                            double(pixel.alpha)};
            double most = 0;
            for (std::size_t channel = 0; channel < 4; ++channel) {
                most = std::max(most,
                                std::abs(got[channel] -
                                         painted[static_cast<std::size_t>(row * width + column)][channel]));
            }
            difference.most = std::max(difference.most, most);
            difference.offByMoreThanTwo += most > 2.5 ? 1 : 0;
        }
    }
    return difference;
}

std::vector<Stamp> scattered(int count, float smallest, float largest, float reachX, float reachY,
                             unsigned seed) {
    std::mt19937 chance(seed);
    std::uniform_real_distribution<float> x(-10, reachX);
    std::uniform_real_distribution<float> y(-10, reachY);
    std::uniform_real_distribution<float> side(smallest, largest);
    std::vector<Stamp> stamps;
    for (int i = 0; i < count; ++i) {
        const float left = x(chance);
        const float top = y(chance);
        const float size = side(chance);
        stamps.push_back({left, top, left + size, top + size * 0.92f});
    }
    return stamps;
}

struct Pile {
    const char* name;
    std::vector<Stamp> stamps;
};

// Each pile is flattened onto a canvas of 150 × 110 pixels, whose tiles are 64 pixels wide: one stamp
// that straddles four tiles, two that show through each other's rims, stamps cut off by every edge of the
// canvas, a few too small to reach a pixel's centre, and piles a few and a few hundred deep.
TEST(Flattening, LooksAsTheStampsPaintedOneOverAnotherToAShade) {
    constexpr int kWidth = 150;
    constexpr int kHeight = 110;
    const Image picture = bubble(50, 46);
    Flattener flattener(picture);
    const std::vector<Pile> piles{
        {"one", {{20.3f, 17.8f, 70.6f, 64.1f}}},
        {"two", {{10, 10, 60, 56}, {40.5f, 30.25f, 100.5f, 85.45f}}},
        {"cut off", {{-30, -20, 40, 45}, {120, 90, 190, 150}, {130, -15, 170, 20}, {-25, 80, 15, 130}}},
        {"tiny", {{40.6f, 40.6f, 40.9f, 40.9f}, {60.2f, 60.1f, 61.4f, 61.3f}, {80, 80, 80, 80}}},
        {"few", scattered(12, 20, 70, kWidth, kHeight, 1)},
        {"deep", scattered(600, 15, 60, kWidth, kHeight, 2)},
        {"large", scattered(40, 80, 300, kWidth, kHeight, 3)},
    };
    for (const Pile& pile : piles) {
        Image flat;
        Vec2 corner;
        flattener.flatten(pile.stamps, {kWidth, kHeight}, flat, corner);
        const Difference difference =
            compare(flat, corner, paintedOver(picture, pile.stamps, kWidth, kHeight), kWidth, kHeight);
        EXPECT_LE(difference.most, 4) << pile.name;
        EXPECT_LE(difference.offByMoreThanTwo, kWidth * kHeight / 200) << pile.name;
        EXPECT_GE(corner.x, 0) << pile.name;
        EXPECT_GE(corner.y, 0) << pile.name;
        EXPECT_LE(corner.x + flat.width, kWidth) << pile.name;
        EXPECT_LE(corner.y + flat.height, kHeight) << pile.name;
    }
}

// Nothing on the canvas gives no picture at all, and the flattener is ready for more afterwards.
TEST(Flattening, StampsThatMissTheCanvasGiveNothing) {
    Flattener flattener(bubble(20, 20));
    Image flat(3, 3, {1, 2, 3, 4});
    Vec2 corner{5, 5};
    const std::vector<Stamp> missing{{-50, -50, -10, -10}, {200, 10, 240, 50}, {10, 10, 10.2f, 10.2f}};
    flattener.flatten(missing, {100, 100}, flat, corner);
    EXPECT_TRUE(flat.isEmpty());
    flattener.flatten({}, {100, 100}, flat, corner);
    EXPECT_TRUE(flat.isEmpty());
    const std::vector<Stamp> one{{10, 10, 30, 30}};
    flattener.flatten(one, {100, 100}, flat, corner);
    EXPECT_EQ(flat.width, 20);
    EXPECT_EQ(flat.height, 20);
    EXPECT_EQ(corner, (Vec2{10, 10}));
}

}  // namespace
}  // namespace stagekit
