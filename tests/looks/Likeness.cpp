/*
 * Measures two pictures of the same size in two ways: pixel by pixel, counting those that are far
 * off, and patch by patch, where small changes in opposite directions cancel out. Compare gathers
 * both into a Likeness, which then gives the verdict and puts it into words. Differences repeats
 * the same two measurements to paint them over the reference, so both must use the same limits.
 */
#include "looks/Likeness.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <sstream>

#include "support/PixelDifference.h"

namespace tovaline {
namespace {

constexpr int kPatchStep = kPatchSide / 2;
constexpr double kPatchPixels = kPatchSide * kPatchSide;

/// How far the average of the channel that moved most has moved over the patch at the corner.
double shiftOfPatch(const Image& reference, const Image& actual, int column, int row) {
    // The sums keep their signs: a patch with half its pixels up by 30 and half down by 30 has not
    // shifted at all. Alpha is not measured.
    std::array<int, 3> sums{};
    for (int y = row; y < row + kPatchSide; ++y) {
        for (int x = column; x < column + kPatchSide; ++x) {
            const Pixel& was = reference.at(x, y);
            const Pixel& is = actual.at(x, y);
            sums[0] += is.red - was.red;
            sums[1] += is.green - was.green;
            sums[2] += is.blue - was.blue;
        }
    }
    // The largest change in either direction counts. If red rose by 24 in 32 of the 64 pixels, the
    // shift is 768 / 64 = 12, which is just within the limit.
    return std::abs(*std::ranges::max_element(sums, {}, [](int sum) { return std::abs(sum); })) / kPatchPixels;
}

/// Calls back with the corner and the shift of every patch.
void forEachPatch(const Image& reference, const Image& actual,
                  const std::function<void(int column, int row, double shift)>& visit) {
    // Only whole patches are visited. A picture smaller than a patch has none, and up to three
    // rows or columns at the far edges can be left to the pixel count alone.
    for (int row = 0; row + kPatchSide <= reference.height; row += kPatchStep) {
        for (int column = 0; column + kPatchSide <= reference.width; column += kPatchStep)
            visit(column, row, shiftOfPatch(reference, actual, column, row));
    }
}

// Has to hold before any pixels are compared, because both pictures are read with the same index.
bool haveSameSize(const Image& a, const Image& b) {
    return a.width == b.width && a.height == b.height;
}

std::uint8_t dimmed(std::uint8_t channel) {
    // At most 85 is left of a channel, which keeps the marks brighter than the picture beneath.
    return static_cast<std::uint8_t>(channel / 3);
}

}  // namespace

bool Likeness::isClose() const {
    // Both limits are inclusive: of 100,000 pixels 100 may stray, and the 101st fails.
    return sameSize && static_cast<double>(strays) <= kStrayShare * static_cast<double>(pixels) &&
           worstShift <= kPatchNoise;
}

std::string Likeness::describe() const {
    // Nothing was measured in this case, so there are no numbers to report.
    if (!sameSize) return "the screenshot and the reference differ in size";
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << strays << " of " << pixels << " pixels are more than "
         << kFilteringNoise << " off (at most " << static_cast<std::size_t>(kStrayShare * static_cast<double>(pixels))
         << " may be), and the patch at column " << worstColumn << ", row " << worstRow
         << " from the top left moved by " << worstShift << " (at most " << kPatchNoise << ")";
    return text.str();
}

Likeness compare(const Image& reference, const Image& actual) {
    Likeness likeness{.pixels = reference.pixels.size(), .sameSize = haveSameSize(reference, actual)};
    // The counts stay at zero here, so sameSize must be looked at before them.
    if (!likeness.sameSize) return likeness;
    for (std::size_t i = 0; i < reference.pixels.size(); ++i) {
        if (largestChannelDifference(reference.pixels[i], actual.pixels[i]) > kFilteringNoise) {
            ++likeness.strays;
        }
    }
    forEachPatch(reference, actual, [&likeness](int column, int row, double shift) {
        // Among equal shifts the first patch from the top left is kept. If nothing moved, the
        // place stays at 0, 0.
        if (shift <= likeness.worstShift) return;
        likeness.worstShift = shift;
        likeness.worstColumn = column;
        likeness.worstRow = row;
    });
    return likeness;
}

Image differences(const Image& reference, const Image& actual) {
    Image picture = reference;
    // Without matching pixels there is nothing to mark, and the reference comes back undimmed.
    if (!haveSameSize(reference, actual)) return picture;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const Pixel& was = reference.pixels[i];
        const int difference = largestChannelDifference(was, actual.pixels[i]);
        // Small differences are made four times brighter: 30 off gives a red of 120. One of 10
        // gives 40 and is lost where the dimmed red is already 80.
        const int red = difference > kFilteringNoise ? 255 : std::max<int>(dimmed(was.red), difference * 4);
        picture.pixels[i] = {static_cast<std::uint8_t>(std::min(red, 255)), dimmed(was.green), dimmed(was.blue), 255};
    }
    // Runs after the loop above, which sets every pixel anew and would wipe out the yellow.
    forEachPatch(reference, actual, [&picture](int column, int row, double shift) {
        if (shift <= kPatchNoise) return;
        for (int y = row; y < row + kPatchSide; ++y) {
            for (int x = column; x < column + kPatchSide; ++x) {
                Pixel& pixel = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
                // Raising to 200, rather than setting it, keeps a stray's full red, and a pixel in
                // several overlapping patches comes out the same as in one.
                pixel.red = std::max<std::uint8_t>(pixel.red, 200);
                pixel.green = std::max<std::uint8_t>(pixel.green, 200);
            }
        }
    });
    return picture;
}

}  // namespace tovaline
