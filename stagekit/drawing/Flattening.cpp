#include "drawing/Flattening.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/Crew.h"

namespace stagekit {
namespace {

/// The canvas is flattened in square tiles, each on its own, as many at once as there are threads.
constexpr int kTile = 64;
/// A bit for each pixel of a row of a tile.
using Mask = std::uint64_t;
static_assert(std::numeric_limits<Mask>::digits == kTile);
/// Stamps are placed in parts of this many, all parts at once.
constexpr std::size_t kStampsPerPart = 2048;
/// Columns are rounded down by truncating them this far above zero. No stamp that reaches a tile starts
/// further before it.
constexpr int kAboveZeroPixels = 1 << 16;
constexpr auto kAboveZero = static_cast<float>(kAboveZeroPixels);

/// The bits from `first` to before `end`.
Mask maskOf(int first, int end) {
    first = std::max(first, 0);
    end = std::min(end, kTile);
    if (end <= first) return 0;
    const Mask upTo = end == kTile ? ~Mask{0} : (Mask{1} << end) - 1;
    return upTo & ~((Mask{1} << first) - 1);
}

/// A pixel's four channels of eight bits, each in a lane of sixteen: red, green, blue and alpha from the
/// lowest. Sums of premultiplied colours never pass their alpha, so no lane passes 255.
constexpr std::uint64_t kLanes = 0x00ff00ff00ff00ffull;
constexpr std::uint64_t kHalfInEachLane = 0x0080008000800080ull;

std::uint64_t spread(std::uint32_t pixel) {
    std::uint64_t lanes = pixel;
    lanes = (lanes | lanes << 16) & 0x0000ffff0000ffffull;
    return (lanes | lanes << 8) & kLanes;
}

std::uint32_t gather(std::uint64_t lanes) {
    lanes = (lanes | lanes >> 8) & 0x0000ffff0000ffffull;
    return static_cast<std::uint32_t>(lanes | lanes >> 16);
}

std::uint32_t wordOf(const Pixel& pixel) {
    return static_cast<std::uint32_t>(pixel.red) | static_cast<std::uint32_t>(pixel.green) << 8 |
           static_cast<std::uint32_t>(pixel.blue) << 16 | static_cast<std::uint32_t>(pixel.alpha) << 24;
}

static_assert(sizeof(Pixel) == sizeof(std::uint32_t) && std::endian::native == std::endian::little);

/// Each lane times `by` and divided by 255, rounded, for lanes and `by` of at most 255.
std::uint64_t scaled(std::uint64_t lanes, std::uint64_t by) {
    const std::uint64_t product = lanes * by + kHalfInEachLane;
    return ((product + ((product >> 8) & kLanes)) >> 8) & kLanes;
}

/// Where a stamp's columns fall in its picture, in 65536ths of a texel: the pixel in column `c` of a
/// tile reads texels `at(c) >> 16` and the next, `at(c) >> 8 & 255` 256ths of the way to the next.
struct Columns {
    std::int64_t first = 0;
    std::int64_t step = 0;

    std::int64_t at(int column) const { return first + column * step; }
};

/// In 65536ths, rounded.
std::int64_t inFixedPoint(float value) {
    const double scaled = static_cast<double>(value) * 65536;
    return static_cast<std::int64_t>(scaled + (scaled < 0 ? -0.5 : 0.5));
}

/// One row of a stamp, laid under what `sums` hold, from `firstColumn` to before `endColumn`. Each pixel
/// takes what lies between two texels of `upper` and the two under them in `lower`, `down` 256ths of the
/// way to the lower. Gives the columns whose pixels are opaque after it.
Mask layUnder(const std::uint32_t* upper, const std::uint32_t* lower, Columns columns, int lastTexel,
              std::uint64_t down, int firstColumn, int endColumn, std::uint64_t* sums) {
    Mask opaque = 0;
    int column = firstColumn;
    const auto texelOf = [&](std::int64_t at) {
        return static_cast<int>(std::min<std::int64_t>(at >> 16, lastTexel));
    };
#if defined(__SSE2__)
    // Two pixels at a time, in the same steps and the same rounding as one at a time below.
    const __m128i zero = _mm_setzero_si128();
    const __m128i whole = _mm_set1_epi16(256);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    const __m128i toLower = _mm_set1_epi16(static_cast<short>(down));
    const __m128i toUpper = _mm_sub_epi16(whole, toLower);
    const auto lerp = [&](__m128i pair, __m128i toLeft, __m128i toRight) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(pair, zero), toLeft),
                                            _mm_mullo_epi16(_mm_unpackhi_epi8(pair, zero), toRight)),
                              8);
    };
    for (; column + 2 <= endColumn; column += 2) {
        const std::int64_t leftAt = columns.at(column);
        const std::int64_t rightAt = leftAt + columns.step;
        const std::uint32_t* upperLeft = upper + texelOf(leftAt);
        const std::uint32_t* upperRight = upper + texelOf(rightAt);
        const std::uint32_t* lowerLeft = lower + texelOf(leftAt);
        const std::uint32_t* lowerRight = lower + texelOf(rightAt);
        // Each holds the left texels of both pixels, then the right ones.
        const __m128i above =
            _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(upperLeft)),
                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(upperRight)));
        const __m128i below =
            _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lowerLeft)),
                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(lowerRight)));
        const __m128i weights =
            _mm_cvtsi32_si128(static_cast<int>(((leftAt >> 8) & 255) | (((rightAt >> 8) & 255) << 16)));
        const __m128i doubled = _mm_unpacklo_epi16(weights, weights);
        const __m128i toRight = _mm_unpacklo_epi32(doubled, doubled);
        const __m128i toLeft = _mm_sub_epi16(whole, toRight);
        const __m128i sample = _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(lerp(above, toLeft, toRight), toUpper),
                                        _mm_mullo_epi16(lerp(below, toLeft, toRight), toLower)),
                          half),
            8);
        __m128i* at = reinterpret_cast<__m128i*>(sums + column);
        const __m128i sum = _mm_loadu_si128(at);
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sum, 0xff), 0xff);
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(sample, _mm_sub_epi16(full, alpha)), half);
        const __m128i added =
            _mm_add_epi16(sum, _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8));
        _mm_storeu_si128(at, added);
        // The alpha of the first pixel is in bytes 6 and 7, that of the second in bytes 14 and 15.
        const int isFull = _mm_movemask_epi8(_mm_cmpeq_epi16(added, full));
        opaque |= static_cast<Mask>(((isFull >> 6) & 1) | ((isFull >> 13) & 2)) << column;
    }
#endif
    for (; column < endColumn; ++column) {
        const std::int64_t at = columns.at(column);
        const int texel = texelOf(at);
        const auto toRight = static_cast<std::uint64_t>((at >> 8) & 255);
        const std::uint64_t high =
            ((spread(upper[texel]) * (256 - toRight) + spread(upper[texel + 1]) * toRight) >> 8) & kLanes;
        const std::uint64_t low =
            ((spread(lower[texel]) * (256 - toRight) + spread(lower[texel + 1]) * toRight) >> 8) & kLanes;
        const std::uint64_t sample = ((high * (256 - down) + low * down + kHalfInEachLane) >> 8) & kLanes;
        std::uint64_t& sum = sums[column];
        sum += scaled(sample, 255 - (sum >> 48));
        opaque |= static_cast<Mask>((sum >> 48) >= 255) << column;
    }
    return opaque;
}

}  // namespace

Flattener::Flattener(const Image& picture) : width_(picture.width), height_(picture.height) {
    const auto stride = static_cast<std::size_t>(width_ + 2);
    padded_.assign(stride * static_cast<std::size_t>(height_ + 2), 0);
    inkFirst_.assign(static_cast<std::size_t>(height_ + 2), static_cast<int>(stride));
    inkEnd_.assign(static_cast<std::size_t>(height_ + 2), 0);
    if (picture.isEmpty()) return;
    for (int row = 0; row < height_ + 2; ++row) {
        for (int column = 0; column < width_ + 2; ++column) {
            const std::uint32_t word = wordOf(
                picture.at(std::clamp(column - 1, 0, width_ - 1), std::clamp(row - 1, 0, height_ - 1)));
            padded_[static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(column)] = word;
            if (word == 0) continue;
            const auto texelRow = static_cast<std::size_t>(row);
            inkFirst_[texelRow] = std::min(inkFirst_[texelRow], column);
            inkEnd_[texelRow] = column + 1;
        }
    }
}

void Flattener::flatten(std::span<const Stamp> stamps, Size pixels, Image& into, Vec2& corner) {
    const int canvasColumns = static_cast<int>(std::ceil(pixels.width));
    const int canvasRows = static_cast<int>(std::ceil(pixels.height));
    const int tileColumns = (canvasColumns + kTile - 1) / kTile;
    const int tileRows = (canvasRows + kTile - 1) / kTile;
    const auto parts = (stamps.size() + kStampsPerPart - 1) / kStampsPerPart;
    if (parts_.size() < parts) parts_.resize(parts);
    // Each part finds the pixels of its stamps, the box around them, and the tiles that each reaches.
    sharedCrew().run(static_cast<int>(parts), [&](int index) {
        Part& part = parts_[static_cast<std::size_t>(index)];
        part.around = {canvasColumns, canvasRows, 0, 0};
        part.tiles.resize(static_cast<std::size_t>(tileColumns * tileRows));
        for (auto& tile : part.tiles) tile.clear();
        const std::size_t first = static_cast<std::size_t>(index) * kStampsPerPart;
        for (std::size_t stamp = first; stamp < std::min(first + kStampsPerPart, stamps.size()); ++stamp) {
            const Stamp& placed = stamps[stamp];
            // A pixel belongs to a stamp when its centre lies inside.
            const auto centreFrom = [](float edge, int end) {
                return static_cast<int>(std::ceil(std::clamp(edge - 0.5f, 0.0f, static_cast<float>(end))));
            };
            const PixelBox box{centreFrom(placed.left, canvasColumns), centreFrom(placed.top, canvasRows),
                               centreFrom(placed.right, canvasColumns),
                               centreFrom(placed.bottom, canvasRows)};
            if (box.right <= box.left || box.bottom <= box.top) continue;
            const float across = static_cast<float>(width_) / (placed.right - placed.left);
            const float down = static_cast<float>(height_) / (placed.bottom - placed.top);
            part.around = part.around.unitedWith(box);
            for (int row = box.top / kTile; row <= (box.bottom - 1) / kTile; ++row) {
                for (int column = box.left / kTile; column <= (box.right - 1) / kTile; ++column) {
                    part.tiles[static_cast<std::size_t>(row * tileColumns + column)].push_back(
                        {.left = static_cast<std::int16_t>(box.left - column * kTile),
                         .top = static_cast<std::int16_t>(box.top - row * kTile),
                         .right = static_cast<std::int16_t>(box.right - column * kTile),
                         .bottom = static_cast<std::int16_t>(box.bottom - row * kTile),
                         .x = placed.left - static_cast<float>(column * kTile),
                         .y = placed.top - static_cast<float>(row * kTile),
                         .across = across,
                         .pixelsPerTexel = 1 / across,
                         .down = down});
                }
            }
        }
    });
    PixelBox around{canvasColumns, canvasRows, 0, 0};
    for (const Part& part : std::span(parts_).first(parts)) {
        around = around.unitedWith(part.around);
    }
    if (around.right <= around.left || around.bottom <= around.top) {
        into = Image();
        corner = {};
        return;
    }
    into.width = around.right - around.left;
    into.height = around.bottom - around.top;
    into.pixels.resize(static_cast<std::size_t>(into.width) * static_cast<std::size_t>(into.height));
    corner = {static_cast<float>(around.left), static_cast<float>(around.top)};

    const int firstColumn = around.left / kTile;
    const int columns = (around.right + kTile - 1) / kTile - firstColumn;
    const int firstRow = around.top / kTile;
    const int rows = (around.bottom + kTile - 1) / kTile - firstRow;
    sharedCrew().run(columns * rows, [&](int tile) {
        const int column = firstColumn + tile % columns;
        const int row = firstRow + tile / columns;
        flattenTile(parts, static_cast<std::size_t>(row * tileColumns + column), column, row, around, into);
    });
}

// The stamps of the tile are taken newest first, and a pixel takes no more once it is opaque.
void Flattener::flattenTile(std::size_t parts, std::size_t tile, int tileColumn, int tileRow,
                            const PixelBox& around, Image& into) const {
    const auto stride = static_cast<std::size_t>(width_ + 2);
    const int x0 = tileColumn * kTile;
    const int y0 = tileRow * kTile;
    std::array<std::uint64_t, kTile * kTile> sums{};
    // The pixels of each row that are not yet opaque, and the rows that have any.
    std::array<Mask, kTile> open;
    open.fill(~Mask{0});
    Mask openRows = ~Mask{0};
    for (std::size_t part = parts; part-- > 0 && openRows != 0;) {
        const auto& list = parts_[part].tiles[tile];
        for (std::size_t k = list.size(); k-- > 0 && openRows != 0;) {
            const Entry& entry = list[k];
            Mask rowsLeft = openRows & maskOf(entry.top, entry.bottom);
            if (rowsLeft == 0) continue;
            const Mask columns = maskOf(entry.left, entry.right);
            // Where the tile's columns and rows fall in the picture with its border. The centre of a pixel
            // that the stamp covers lies at least half a texel inside the picture, so the texels read are
            // all in it or on its border. Worked out only when some pixel still needs the stamp, as most
            // stamps come where all is opaque already.
            bool isPlaced = false;
            Columns placed;
            while (rowsLeft != 0) {
                const int y = std::countr_zero(rowsLeft);
                rowsLeft &= rowsLeft - 1;
                Mask& rowOpen = open[static_cast<std::size_t>(y)];
                Mask todo = rowOpen & columns;
                if (todo == 0) continue;
                if (!std::exchange(isPlaced, true)) {
                    placed = {.first = inFixedPoint((0.5f - entry.x) * entry.across + 0.5f),
                              .step = inFixedPoint(entry.across)};
                }
                const auto at =
                    static_cast<int>(((static_cast<float>(y) + 0.5f - entry.y) * entry.down + 0.5f) * 256);
                const auto texelRow = static_cast<std::size_t>(std::min(at >> 8, height_));
                // Only the columns whose texels reach the ink of either row can change anything: from
                // the one before the first ink to the last, give or take a pixel.
                const int firstInk = std::min(inkFirst_[texelRow], inkFirst_[texelRow + 1]) - 1;
                const int endInk = std::max(inkEnd_[texelRow], inkEnd_[texelRow + 1]);
                if (endInk <= firstInk) continue;
                // Truncated well above zero, which rounds down, and widened by a pixel on each side.
                const float start = entry.x - 0.5f + kAboveZero;
                const float pixelsPerTexel = entry.pixelsPerTexel;
                const float inkStart = start + (static_cast<float>(firstInk) - 0.5f) * pixelsPerTexel;
                const float inkEnd = start + (static_cast<float>(endInk) - 0.5f) * pixelsPerTexel;
                const auto column = [](float at) {
                    return static_cast<int>(std::clamp(at, 0.0f, 2 * kAboveZero)) - kAboveZeroPixels;
                };
                todo &= maskOf(column(inkStart) - 1, column(inkEnd) + 2);
                if (todo == 0) continue;
                const std::uint32_t* upper = padded_.data() + texelRow * stride;
                rowOpen &=
                    ~layUnder(upper, upper + stride, placed, width_, static_cast<std::uint64_t>(at & 255),
                              std::countr_zero(todo), kTile - std::countl_zero(todo),
                              sums.data() + static_cast<std::size_t>(y) * kTile);
                if (rowOpen == 0) openRows &= ~(Mask{1} << y);
            }
        }
    }
    const int left = std::max(x0, around.left);
    const int right = std::min(x0 + kTile, around.right);
    for (int y = std::max(y0, around.top); y < std::min(y0 + kTile, around.bottom); ++y) {
        Pixel* out = into.pixels.data() + static_cast<std::ptrdiff_t>(y - around.top) * into.width +
                     (left - around.left);
        const std::uint64_t* sum = sums.data() + static_cast<std::ptrdiff_t>(y - y0) * kTile + (left - x0);
        for (int x = 0; x < right - left; ++x) out[x] = std::bit_cast<Pixel>(gather(sum[x]));
    }
}

}  // namespace stagekit
