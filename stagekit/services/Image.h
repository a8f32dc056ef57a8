#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Color.h"

namespace stagekit {

/// No picture of the game is larger along either side, and no file may make the game take a larger one:
/// a few bytes of header could otherwise cost a gigabyte.
inline constexpr int kLargestPictureSide = 4096;
/// The largest picture that ships has 436 KB. A larger file is taken for a broken one before it is read.
inline constexpr std::uintmax_t kLargestPictureFile = 4 << 20;

/// Pixels in memory, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    bool isEmpty() const { return pixels.empty(); }
    const Pixel& at(int column, int row) const {
        return pixels[static_cast<std::size_t>(row) * width + column];
    }
};

}  // namespace stagekit
