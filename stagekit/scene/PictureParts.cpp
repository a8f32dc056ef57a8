#include "scene/PictureParts.h"

#include <algorithm>

namespace stagekit {
namespace {

/// The picture is cut into bands of this many rows, and each band gets the widest opaque run of columns
/// as its box. Such boxes follow a round shape closely and are found in one look at each pixel.
constexpr int kBand = 4;
/// Bands of ink are looked up for every picture in a pile, so they are fewer.
constexpr int kInkBand = 16;

bool isOpaque(Pixel pixel) {
    return pixel.alpha == kOpaque;
}

/// Whether rows `top` to `bottom`, exclusive, are opaque in `column`.
bool isOpaqueColumn(const Image& image, int column, int top, int bottom) {
    for (int row = top; row < bottom; ++row) {
        if (!isOpaque(image.at(column, row))) return false;
    }
    return true;
}

bool shows(Pixel pixel) {
    return pixel.alpha != 0;
}

bool hasOpaquePixel(const Image& image, int row) {
    const Pixel* line = &image.at(0, row);
    return std::any_of(line, line + image.width, isOpaque);
}

}  // namespace

// A point of a band draws on the rows from one above the band to one below it, and on the columns one
// to each side, so those must be opaque too. The bands start where the opaque rows do.
std::vector<Rect> findOpaqueParts(const Image& image) {
    std::vector<Rect> parts;
    const auto width = static_cast<float>(image.width);
    const auto height = static_cast<float>(image.height);
    if (image.width > 2 && image.height > 2 && std::ranges::all_of(image.pixels, isOpaque)) {
        return {{1 / width, 1 / height, (width - 2) / width, (height - 2) / height}};
    }
    int first = 0;
    while (first < image.height && !hasOpaquePixel(image, first)) ++first;
    int end = image.height;
    while (end > first && !hasOpaquePixel(image, end - 1)) --end;
    for (int top = first + 1; top + 1 < end; top += kBand) {
        const int bottom = std::min(top + kBand, end - 1);
        int bestStart = 0;
        int bestEnd = 0;
        for (int column = 0, start = 0; column < image.width; ++column) {
            if (!isOpaqueColumn(image, column, top - 1, bottom + 1)) {
                start = column + 1;
            } else if (column + 1 - start > bestEnd - bestStart) {
                bestStart = start;
                bestEnd = column + 1;
            }
        }
        if (bestEnd - bestStart <= 2) continue;
        parts.push_back({(bestStart + 1) / width, (image.height - bottom) / height,
                         (bestEnd - bestStart - 2) / width, (bottom - top) / height});
    }
    return parts;
}

// Smoothing reaches one pixel into the band from each side, so the rows just above and below it count too.
std::vector<Rect> findInkParts(const Image& image) {
    std::vector<Rect> parts;
    const auto width = static_cast<float>(image.width);
    const auto height = static_cast<float>(image.height);
    for (int top = 0; top < image.height; top += kInkBand) {
        const int bottom = std::min(top + kInkBand, image.height);
        int first = image.width;
        int end = 0;
        for (int row = std::max(0, top - 1); row < std::min(image.height, bottom + 1); ++row) {
            const Pixel* line = &image.at(0, row);
            const Pixel* left = std::find_if(line, line + image.width, shows);
            if (left == line + image.width) continue;
            const Pixel* right = std::find_if(std::make_reverse_iterator(line + image.width),
                                              std::make_reverse_iterator(line), shows)
                                     .base();
            first = std::min(first, static_cast<int>(left - line) - 1);
            end = std::max(end, static_cast<int>(right - line) + 1);
        }
        if (first >= end) continue;
        first = std::max(first, 0);
        end = std::min(end, image.width);
        parts.push_back({first / width, (image.height - bottom) / height, (end - first) / width,
                         (bottom - top) / height});
    }
    return parts;
}

}  // namespace stagekit
