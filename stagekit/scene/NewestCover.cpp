/*
 * Keeps a grid of unit squares, each with the highest number raised over it, and tells whether
 * higher numbers cover a box throughout. Raising rounds a box inwards while asking rounds it
 * outwards, so a square covered only in part never counts as hidden. Only raising grows the grid;
 * asking and forgetting clip to it.
 */
#include "scene/NewestCover.h"

#include <algorithm>
#include <cmath>

namespace stagekit {
namespace {

/// Room to grow by, on each side, whenever a box falls outside: a foam builds up a bubble at a time.
constexpr int kRoom = 128;

// A plain cast would round towards zero: -0.5 belongs to square -1, not 0.
int below(float at) {
    return static_cast<int>(std::floor(at));
}

int above(float at) {
    return static_cast<int>(std::ceil(at));
}

}  // namespace

// From 1.2 to 4.7, with the origin at 0, gives squares 2 and 3. From 1.2 to 1.7 gives first 2 and
// end 1, so loops must test with `<` and not `!=`.
NewestCover::Span NewestCover::inside(float low, float high, int origin, int count) const {
    return {std::clamp(above(low) - origin, 0, count), std::clamp(below(high) - origin, 0, count)};
}

// A box that ends on the edge of a square touches it too.
NewestCover::Span NewestCover::touched(float low, float high, int origin, int count) const {
    // From 1.2 to 4.7 gives squares 1 to 4; a high of exactly 5 adds square 5.
    return {std::clamp(below(low) - origin, 0, count), std::clamp(below(high) + 1 - origin, 0, count)};
}

void NewestCover::raise(const Rect& box, int number) {
    if (box.isEmpty()) return;
    holdAll(box);
    const Span columns = inside(box.x, box.right(), originX_, columns_);
    const Span rows = inside(box.y, box.top(), originY_, rows_);
    for (int row = rows.first; row < rows.end; ++row) {
        for (int column = columns.first; column < columns.end; ++column) {
            int& newest = at(column, row);
            // The maximum lets boxes be raised in any order of their numbers, as when some are
            // raised again after `forget`.
            newest = std::max(newest, number);
        }
    }
}

bool NewestCover::hidesAfter(const Rect& box, int number) const {
    const Span columns = touched(box.x, box.right(), originX_, columns_);
    const Span rows = touched(box.y, box.top(), originY_, rows_);
    // Squares outside the grid were never hidden.
    const bool isAllHeld =
        columns.first == below(box.x) - originX_ && rows.first == below(box.y) - originY_ &&
        columns.end == below(box.right()) + 1 - originX_ && rows.end == below(box.top()) + 1 - originY_;
    // Clamping alters a span only where the box reaches past the grid, so unaltered spans prove
    // that it fits.
    if (!isAllHeld) return false;
    for (int row = rows.first; row < rows.end; ++row) {
        const int* line = newest_.data() + static_cast<std::size_t>(row) * columns_;
        // An equal number counts as older, so a thing does not hide itself, and `kNone` lies below
        // every number from 0.
        const auto isOlder = [number](int newest) { return newest <= number; };
        if (std::any_of(line + columns.first, line + columns.end, isOlder)) return false;
    }
    return true;
}

// This wipes the numbers of everything over those squares, so whatever still covers them must be
// raised again.
void NewestCover::forget(const Rect& box) {
    const Span columns = touched(box.x, box.right(), originX_, columns_);
    const Span rows = touched(box.y, box.top(), originY_, rows_);
    for (int row = rows.first; row < rows.end; ++row) {
        std::fill_n(&at(columns.first, row), columns.end - columns.first, kNone);
    }
}

// The grid keeps its place and size, so boxes raised again within it need no new memory.
void NewestCover::clear() {
    std::ranges::fill(newest_, kNone);
}

void NewestCover::holdAll(const Rect& box) {
    const int left = below(box.x);
    const int low = below(box.y);
    const int right = below(box.right()) + 1;
    const int high = below(box.top()) + 1;
    if (columns_ > 0 && left >= originX_ && low >= originY_ && right <= originX_ + columns_ &&
        high <= originY_ + rows_) {
        return;
    }
    // An empty grid has no edges worth keeping. A first box from 0 to 10 gives columns from -128
    // up to 139, 267 in all; later growth never pulls an edge in.
    const int newLeft = columns_ > 0 ? std::min(originX_, left - kRoom) : left - kRoom;
    const int newLow = rows_ > 0 ? std::min(originY_, low - kRoom) : low - kRoom;
    const int newRight = columns_ > 0 ? std::max(originX_ + columns_, right + kRoom) : right + kRoom;
    const int newHigh = rows_ > 0 ? std::max(originY_ + rows_, high + kRoom) : high + kRoom;
    std::vector<int> grown(static_cast<std::size_t>(newRight - newLeft) * (newHigh - newLow), kNone);
    for (int row = 0; row < rows_; ++row) {
        // Each square keeps its place in space: if the origin moves from -128 to -200, old column
        // 0 becomes column 72.
        std::copy_n(&at(0, row), columns_,
                    &grown[static_cast<std::size_t>(row + originY_ - newLow) * (newRight - newLeft) +
                           (originX_ - newLeft)]);
    }
    newest_ = std::move(grown);
    // `at` reads `columns_`, so these change only after the old rows are copied.
    originX_ = newLeft;
    originY_ = newLow;
    columns_ = newRight - newLeft;
    rows_ = newHigh - newLow;
}

}  // namespace stagekit
