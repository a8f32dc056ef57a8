#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "core/Geometry.h"
#include "services/Image.h"

namespace stagekit {

/// Where one copy of a picture lies, upright, in pixels from the canvas's top left.
struct Stamp {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Copies of one picture, painted over each other in their order, flattened into one picture on the
/// processor. Each pixel takes the copies from the top down and stops at the first that leaves nothing
/// under it to show, so a pile costs what shows of it, not how deep it lies.
class Flattener {
public:
    /// The picture, with its colours premultiplied by their opacity.
    explicit Flattener(const Image& picture);

    /// Flattens `stamps` onto a canvas of `pixels`. `into` becomes the box around them, which starts at
    /// `corner`; pixels outside every stamp are transparent.
    void flatten(std::span<const Stamp> stamps, Size pixels, Image& into, Vec2& corner);

private:
    struct PixelBox {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;

        PixelBox unitedWith(const PixelBox& other) const {
            return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                    std::max(bottom, other.bottom)};
        }
    };
    /// A stamp that reaches a tile: its pixels there and where it lies, both from the tile's top left, how
    /// many texels of the picture fall to a pixel across and down, and how many pixels to a texel across.
    struct Entry {
        std::int16_t left = 0;
        std::int16_t top = 0;
        std::int16_t right = 0;
        std::int16_t bottom = 0;
        float x = 0;
        float y = 0;
        float across = 0;
        float pixelsPerTexel = 0;
        float down = 0;
    };
    /// A run of the stamps, placed on its own.
    struct Part {
        PixelBox around;
        // The stamps that reach each tile of the canvas, in their order.
        std::vector<std::vector<Entry>> tiles;
    };

    void flattenTile(std::size_t parts, std::size_t tile, int tileColumn, int tileRow, const PixelBox& around,
                     Image& into) const;

    int width_ = 0;
    int height_ = 0;
    // The picture with a border one texel wide that repeats its edge, as a bitmap's edge is repeated when
    // it is drawn smoothed, a word of four channels to a texel.
    std::vector<std::uint32_t> padded_;
    // For each row of it, the columns from its first ink to after its last.
    std::vector<int> inkFirst_;
    std::vector<int> inkEnd_;
    std::vector<Part> parts_;
};

}  // namespace stagekit
