#include "drawing/CoverGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace stagekit {
namespace {

/// Widens what a drawing may touch, so that rounding can never hide a pixel that shows. What hides needs
/// no such margin: its boxes keep half a pixel of the picture and more from anything that lets light
/// through, and the boxes of one picture meet edge to edge.
constexpr double kMargin = 0.01;

/// The first of `count` pixels whose centre lies at or after `x`, and the first whose centre lies after.
int firstCentreFrom(double x, int count) {
    return static_cast<int>(std::clamp(std::ceil(x - 0.5), 0.0, static_cast<double>(count)));
}
int firstCentreAfter(double x, int count) {
    return static_cast<int>(std::clamp(std::floor(x - 0.5) + 1, 0.0, static_cast<double>(count)));
}

/// Where a row crosses a shape, as a range across it; empty when it misses.
struct Span {
    double left = -std::numeric_limits<double>::infinity();
    double right = std::numeric_limits<double>::infinity();

    /// Keeps the part where `slope` × x + `offset` lies from 0 to 1.
    void limit(double slope, double offset) {
        if (slope == 0) {
            if (offset < 0 || offset > 1) right = left;
            return;
        }
        const double atZero = -offset / slope;
        const double atOne = (1 - offset) / slope;
        left = std::max(left, std::min(atZero, atOne));
        right = std::min(right, std::max(atZero, atOne));
    }
};

/// A parallelogram is where both of its two coordinates lie from 0 to 1. Along a row each coordinate
/// changes evenly with x, so the row crosses it where both ranges of x overlap. In double precision,
/// because a nearly level side turns the smallest error in height into a large one across.
class Slanted {
public:
    explicit Slanted(const Quad& shape)
        : origin_(shape[0]), along_(shape[1] - shape[0]), up_(shape[3] - shape[0]) {}

    bool isFlat() const { return determinant() == 0; }

    Span crossing(double y) const {
        const double height = y - origin_.y;
        const double d = determinant();
        Span span;
        span.limit(up_.y / d, -(up_.y * origin_.x + up_.x * height) / d);
        span.limit(-along_.y / d, (along_.x * height + along_.y * origin_.x) / d);
        return span;
    }

private:
    double determinant() const {
        return static_cast<double>(along_.x) * up_.y - static_cast<double>(along_.y) * up_.x;
    }

    Vec2 origin_;
    Vec2 along_;
    Vec2 up_;
};

}  // namespace

CoverGrid::CoverGrid(Size pixels)
    : columns_(static_cast<int>(std::ceil(pixels.width))),
      rows_(static_cast<int>(std::ceil(pixels.height))),
      words_((columns_ + kBitsPerWord - 1) / kBitsPerWord),
      firstDirtyRow_(rows_),
      blockColumns_((columns_ + kBlock - 1) / kBlock),
      blockRows_((rows_ + kBlock - 1) / kBlock),
      blockWords_((blockColumns_ + kBitsPerWord - 1) / kBitsPerWord),
      pastRightEdge_(columns_ % kBitsPerWord == 0 ? 0 : ~0ull << (columns_ % kBitsPerWord)),
      pastRightBlock_(blockColumns_ % kBitsPerWord == 0 ? 0 : ~0ull << (blockColumns_ % kBitsPerWord)),
      firstUnsettledRow_(blockRows_),
      firstUnsettledWord_(words_) {}

bool CoverGrid::covers(const Rect& bounds) const {
    const Columns columns = columnsFrom(bounds.x - kMargin, bounds.right() + kMargin);
    const int top = firstCentreFrom(bounds.y - kMargin, rows_);
    const int bottom = firstCentreAfter(bounds.top() + kMargin, rows_);
    if (columns.isEmpty() || top >= bottom) return true;
    if (bits_.empty()) return false;
    for (int row = top; row < bottom; ++row) {
        if (!isRowFull(row, columns)) return false;
    }
    return true;
}

// Most pictures stand upright, and then every row of the box is the same.
void CoverGrid::cover(const Quad& parallelogram, int firstRow, int endRow) {
    if (bits_.empty()) bits_.assign(static_cast<std::size_t>(rows_) * words_, 0);
    const auto [lowest, highest] =
        std::minmax({parallelogram[0].y, parallelogram[1].y, parallelogram[2].y, parallelogram[3].y});
    const int top = std::max(firstCentreFrom(lowest, rows_), firstRow);
    const int bottom = std::min(firstCentreAfter(highest, rows_), endRow);
    if (top >= bottom) return;
    const bool isUpright =
        parallelogram[0].x == parallelogram[3].x && parallelogram[0].y == parallelogram[1].y;
    const auto [left, right] = std::minmax(parallelogram[0].x, parallelogram[1].x);
    const Columns upright = isUpright ? columnsFrom(left, right) : Columns{};
    const Slanted slanted(parallelogram);
    if (!isUpright && slanted.isFlat()) return;
    Columns reached;
    for (int row = top; row < bottom; ++row) {
        const Span span = isUpright ? Span{} : slanted.crossing(row + 0.5);
        const Columns columns = isUpright ? upright : columnsFrom(span.left, span.right);
        if (columns.isEmpty()) continue;
        fillRow(row, columns);
        reached.firstWord =
            reached.isEmpty() ? columns.firstWord : std::min(reached.firstWord, columns.firstWord);
        reached.lastWord = std::max(reached.lastWord, columns.lastWord);
    }
    if (!reached.isEmpty()) markChanged(top, bottom, reached);
}

void CoverGrid::cover(const Rect& box) {
    if (bits_.empty()) bits_.assign(static_cast<std::size_t>(rows_) * words_, 0);
    const int top = firstCentreFrom(box.y, rows_);
    const int bottom = firstCentreAfter(box.top(), rows_);
    const Columns columns = columnsFrom(box.x, box.right());
    if (top >= bottom || columns.isEmpty()) return;
    markChanged(top, bottom, columns);
    for (int row = top; row < bottom; ++row) fillRow(row, columns);
}

void CoverGrid::markChanged(int top, int bottom, const Columns& columns) {
    firstDirtyRow_ = std::min(firstDirtyRow_, top);
    endDirtyRow_ = std::max(endDirtyRow_, bottom);
    firstUnsettledRow_ = std::min(firstUnsettledRow_, top / kBlock);
    endUnsettledRow_ = std::max(endUnsettledRow_, (bottom - 1) / kBlock + 1);
    firstUnsettledWord_ = std::min(firstUnsettledWord_, columns.firstWord);
    endUnsettledWord_ = std::max(endUnsettledWord_, columns.lastWord + 1);
}

void CoverGrid::clear() {
    for (int row = firstDirtyRow_; row < endDirtyRow_; ++row) {
        std::fill_n(bits_.begin() + static_cast<std::ptrdiff_t>(row) * words_, words_, 0);
    }
    for (int row = firstDirtyRow_ / kBlock;
         !fullBlocks_.empty() && row < (endDirtyRow_ + kBlock - 1) / kBlock; ++row) {
        std::fill_n(fullBlocks_.begin() + static_cast<std::ptrdiff_t>(row) * blockWords_, blockWords_, 0);
    }
    firstDirtyRow_ = rows_;
    endDirtyRow_ = 0;
    firstUnsettledRow_ = blockRows_;
    endUnsettledRow_ = 0;
    firstUnsettledWord_ = words_;
    endUnsettledWord_ = 0;
}

// A word of pixels holds eight blocks. What the eight rows of a row of blocks share is covered, and a
// block is full when its eight bits of that are.
void CoverGrid::settleBlocks() const {
    if (fullBlocks_.empty()) fullBlocks_.assign(static_cast<std::size_t>(blockRows_) * blockWords_, 0);
    constexpr int kBlocksPerWord = kBitsPerWord / kBlock;
    for (int row = firstUnsettledRow_; row < endUnsettledRow_; ++row) {
        std::uint64_t* blocks = &fullBlocks_[static_cast<std::size_t>(row) * blockWords_];
        const int endPixelRow = std::min(rows_, (row + 1) * kBlock);
        for (int word = firstUnsettledWord_; word < endUnsettledWord_; ++word) {
            std::uint64_t all = ~0ull;
            for (int pixelRow = row * kBlock; pixelRow < endPixelRow; ++pixelRow) {
                all &= bits_[static_cast<std::size_t>(pixelRow) * words_ + word];
            }
            if (word == words_ - 1) all |= pastRightEdge_;
            std::uint64_t full = 0;
            for (int block = 0; block < kBlocksPerWord; ++block) {
                if (((all >> (block * kBlock)) & 0xff) == 0xff) full |= 1ull << block;
            }
            const int shift = (word * kBlocksPerWord) % kBitsPerWord;
            std::uint64_t& stored = blocks[word * kBlocksPerWord / kBitsPerWord];
            stored = (stored & ~(0xffull << shift)) | full << shift;
        }
    }
    firstUnsettledRow_ = blockRows_;
    endUnsettledRow_ = 0;
    firstUnsettledWord_ = words_;
    endUnsettledWord_ = 0;
}

CoverGrid::Columns CoverGrid::columnsFrom(double left, double right) const {
    const int first = firstCentreFrom(left, columns_);
    const int end = firstCentreAfter(right, columns_);
    if (first >= end) return {};
    const auto maskFrom = [](int bit) { return ~0ull << bit; };
    const int last = end - 1;
    const std::uint64_t lastMask = ~0ull >> (kBitsPerWord - 1 - last % kBitsPerWord);
    return {first / kBitsPerWord, last / kBitsPerWord, maskFrom(first % kBitsPerWord), lastMask};
}

void CoverGrid::fillRow(int row, const Columns& columns) {
    std::uint64_t* words = &bits_[static_cast<std::size_t>(row) * words_];
    if (columns.firstWord == columns.lastWord) {
        words[columns.firstWord] |= columns.firstMask & columns.lastMask;
        return;
    }
    words[columns.firstWord] |= columns.firstMask;
    for (int word = columns.firstWord + 1; word < columns.lastWord; ++word) words[word] = ~0ull;
    words[columns.lastWord] |= columns.lastMask;
}

bool CoverGrid::isRowFull(int row, const Columns& columns) const {
    const std::uint64_t* words = &bits_[static_cast<std::size_t>(row) * words_];
    const auto isFull = [words](int word, std::uint64_t mask) { return (words[word] & mask) == mask; };
    if (columns.firstWord == columns.lastWord) {
        return isFull(columns.firstWord, columns.firstMask & columns.lastMask);
    }
    for (int word = columns.firstWord + 1; word < columns.lastWord; ++word) {
        if (words[word] != ~0ull) return false;
    }
    return isFull(columns.firstWord, columns.firstMask) && isFull(columns.lastWord, columns.lastMask);
}

}  // namespace stagekit
