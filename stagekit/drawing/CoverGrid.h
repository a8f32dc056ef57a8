#pragma once

#include <cstdint>
#include <vector>

#include "core/Geometry.h"

namespace stagekit {

/// Which pixels of a canvas lie under opaque drawing. A pixel counts by its centre, as it does for the
/// graphics card. Pixels count from the top left. It also tells which square blocks of pixels are covered
/// whole, so that a large area is judged a block at a time.
class CoverGrid {
    static constexpr int kBitsPerWord = 64;

public:
    /// The side of a block, in pixels. Block (0, 0) starts at the top left pixel.
    static constexpr int kBlock = 8;

    explicit CoverGrid(Size pixels);

    /// Whether every pixel that a drawing inside `bounds` could touch is covered. What lies off the
    /// canvas counts as covered, since it cannot show.
    bool covers(const Rect& bounds) const;
    /// Marks the pixels whose centres lie inside a parallelogram or on its edge. A transform gives a box
    /// that shape.
    void cover(const Quad& parallelogram) { cover(parallelogram, 0, rows_); }
    /// The same, in the rows of pixels from `firstRow` to `endRow` alone.
    void cover(const Quad& parallelogram, int firstRow, int endRow);
    /// The same for an upright box.
    void cover(const Rect& box);
    void clear();
    /// Which of the 64 blocks from `firstColumn` in the row of blocks `row` are covered whole, from the
    /// lowest bit. Blocks and pixels off the canvas count as covered.
    std::uint64_t fullBlocks(int row, int firstColumn) const {
        if (row < 0 || row >= blockRows_) return ~0ull;
        if (firstUnsettledRow_ < endUnsettledRow_) settleBlocks();
        const int shift = ((firstColumn % kBitsPerWord) + kBitsPerWord) % kBitsPerWord;
        const int word = (firstColumn - shift) / kBitsPerWord;
        const std::uint64_t low = fullBlocksIn(row, word) >> shift;
        return shift == 0 ? low : low | fullBlocksIn(row, word + 1) << (kBitsPerWord - shift);
    }

private:
    /// A run of pixels in a row, as the words of bits that hold it.
    struct Columns {
        int firstWord = 0;
        int lastWord = -1;
        std::uint64_t firstMask = 0;
        std::uint64_t lastMask = 0;

        bool isEmpty() const { return lastWord < firstWord; }
    };

    /// The pixels whose centres lie from `left` to `right`.
    Columns columnsFrom(double left, double right) const;
    void fillRow(int row, const Columns& columns);
    /// Notes that pixels of the rows from `top` to `bottom`, exclusive, were covered in `columns`.
    void markChanged(int top, int bottom, const Columns& columns);
    bool isRowFull(int row, const Columns& columns) const;
    /// Works out again which blocks are full where pixels were covered since it last did.
    void settleBlocks() const;
    std::uint64_t fullBlocksIn(int row, int word) const {
        if (word < 0 || word >= blockWords_) return ~0ull;
        const std::uint64_t pastEdge = word == blockWords_ - 1 ? pastRightBlock_ : 0;
        if (fullBlocks_.empty()) return pastEdge;
        return fullBlocks_[static_cast<std::size_t>(row) * blockWords_ + word] | pastEdge;
    }

    int columns_;
    int rows_;
    int words_;
    std::vector<std::uint64_t> bits_;
    int firstDirtyRow_;
    int endDirtyRow_ = 0;

    int blockColumns_;
    int blockRows_;
    int blockWords_;
    // Pixels past the right edge, set in the last word of a row, so that they count as covered.
    std::uint64_t pastRightEdge_;
    std::uint64_t pastRightBlock_;
    // Worked out when asked for: covering pixels only marks which rows and words of blocks to redo.
    mutable std::vector<std::uint64_t> fullBlocks_;
    mutable int firstUnsettledRow_;
    mutable int endUnsettledRow_ = 0;
    mutable int firstUnsettledWord_;
    mutable int endUnsettledWord_ = 0;
};

}  // namespace stagekit
