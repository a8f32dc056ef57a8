#include "drawing/PictureParts.h"

#include <algorithm>

namespace stagekit {
namespace {

/// The picture is cut into bands of rows, and each band gets the widest opaque run of columns as its box.
/// Such boxes follow a round shape closely. Each box costs a little whenever the picture hides something,
/// so a tall picture gets taller bands: a pile of bubbles cut into twelve bands each costs less to search
/// than with twenty-four, for what little more of it is drawn.
constexpr int kBands = 12;
constexpr int kShortestBand = 4;
/// Bands of ink are looked up for every picture in a pile, so they are fewer.
constexpr int kInkBands = 6;
constexpr int kShortestInkBand = 16;
/// Finding the parts takes about a nanosecond a pixel. Piles are made of small pictures, while the large
/// ones, rooms and panels, are most of the pixels that a screen loads, so those are spared the search.
constexpr std::size_t kLargestSearched = 256 * 256;

constexpr Rect kWhole{0, 0, 1, 1};

bool isOpaque(Pixel pixel) {
    return pixel.alpha == kOpaque;
}

/// Whether each column is opaque all the way from row `top` to row `bottom`, exclusive. Row by row, so
/// that the pixels are read in the order in which they lie in memory.
void findOpaqueColumns(const Image& image, int top, int bottom, std::vector<char>& opaque) {
    opaque.assign(image.width, 1);
    for (int row = top; row < bottom; ++row) {
        const Pixel* line = &image.at(0, row);
        for (int column = 0; column < image.width; ++column) opaque[column] &= isOpaque(line[column]);
    }
}

/// The longest run of opaque columns, as its first column and the one after its last.
std::pair<int, int> longestRun(const std::vector<char>& opaque) {
    std::pair<int, int> best;
    for (int column = 0, start = 0; column < static_cast<int>(opaque.size()); ++column) {
        if (!opaque[column]) {
            start = column + 1;
        } else if (column + 1 - start > best.second - best.first) {
            best = {start, column + 1};
        }
    }
    return best;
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
    if (image.pixels.size() > kLargestSearched) return {};
    int first = 0;
    while (first < image.height && !hasOpaquePixel(image, first)) ++first;
    int end = image.height;
    while (end > first && !hasOpaquePixel(image, end - 1)) --end;
    std::vector<char> opaque;
    const int band = std::max(kShortestBand, (image.height + kBands - 1) / kBands);
    for (int top = first + 1; top + 1 < end; top += band) {
        const int bottom = std::min(top + band, end - 1);
        findOpaqueColumns(image, top - 1, bottom + 1, opaque);
        const auto [start, stop] = longestRun(opaque);
        if (stop - start <= 2) continue;
        parts.push_back({(start + 1) / width, (image.height - bottom) / height, (stop - start - 2) / width,
                         (bottom - top) / height});
    }
    return parts;
}

// Smoothing reaches one pixel into the band from each side, so the rows just above and below it count too.
std::vector<Rect> findInkParts(const Image& image) {
    if (image.pixels.size() > kLargestSearched) return {kWhole};
    std::vector<Rect> parts;
    const auto width = static_cast<float>(image.width);
    const auto height = static_cast<float>(image.height);
    const int band = std::max(kShortestInkBand, (image.height + kInkBands - 1) / kInkBands);
    for (int top = 0; top < image.height; top += band) {
        const int bottom = std::min(top + band, image.height);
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
