#pragma once

#include <cstdint>

namespace stagekit {

/// A tint. It multiplies a picture, so white leaves the picture as it is.
struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr int kOpaque = 255;

/// A colour whose channels are already multiplied by its alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    static constexpr Pixel of(Color color, int opacity = kOpaque) {
        const auto faded = [opacity](int channel) {
            return static_cast<std::uint8_t>((channel * opacity + kOpaque / 2) / kOpaque);
        };
        return {faded(color.red), faded(color.green), faded(color.blue), faded(kOpaque)};
    }

    constexpr bool operator==(const Pixel&) const = default;
};

}  // namespace stagekit
