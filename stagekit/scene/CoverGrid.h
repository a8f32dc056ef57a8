#pragma once

#include <cstdint>
#include <vector>

#include "core/Geometry.h"

namespace stagekit {

/// Which pixels of a canvas lie under opaque drawing. A pixel counts by its centre, as it does for the
/// graphics card. Pixels count from the top left.
class CoverGrid {
public:
    explicit CoverGrid(Size pixels);

    /// Whether every pixel that a drawing inside `bounds` could touch is covered. What lies off the
    /// canvas counts as covered, since it cannot show.
    bool covers(const Rect& bounds) const;
    /// Marks the pixels whose centres lie inside a parallelogram or on its edge. A transform gives a box
    /// that shape.
    void cover(const Quad& parallelogram);
    void clear();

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
    bool isRowFull(int row, const Columns& columns) const;

    int columns_;
    int rows_;
    int words_;
    std::vector<std::uint64_t> bits_;
    int firstDirtyRow_;
    int endDirtyRow_ = 0;
};

}  // namespace stagekit
