#pragma once

#include <vector>

#include "core/Geometry.h"

namespace stagekit {

/// For each square unit of a space, the newest of the things that hide it whole, by their numbers, which
/// count up from 0 as things come. It grows to hold every box that it is given.
class NewestCover {
public:
    static constexpr int kNone = -1;

    /// The squares that lie wholly inside `box` are hidden by `number`, unless by a newer one already.
    void raise(const Rect& box, int number);
    /// Whether every square that `box` touches is hidden by something newer than `number`.
    bool hidesAfter(const Rect& box, int number) const;
    /// Forgets what hides each square that `box` touches.
    void forget(const Rect& box);
    void clear();

private:
    /// Whole squares, from the square at `origin_`.
    struct Span {
        int first = 0;
        int end = 0;
    };

    void holdAll(const Rect& box);
    /// The squares that lie wholly inside from `low` to `high`, and those that it touches.
    Span inside(float low, float high, int origin, int count) const;
    Span touched(float low, float high, int origin, int count) const;
    int& at(int column, int row) { return newest_[static_cast<std::size_t>(row) * columns_ + column]; }
    int at(int column, int row) const { return newest_[static_cast<std::size_t>(row) * columns_ + column]; }

    int originX_ = 0;
    int originY_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<int> newest_;
};

}  // namespace stagekit
