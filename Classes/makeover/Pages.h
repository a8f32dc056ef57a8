#pragma once

#include <span>

#include "scene/Sprite.h"

namespace tovaline {

using namespace stagekit;

/// A row of sprites that shows one page at a time between two arrows. The sprites of the other pages
/// rest at scale 0, where no touch can find them. It is a view: the screen owns all that it refers to.
struct Pages {
    /// Shows the first page at once, at `heightScale` of its full height.
    void showFirst(float heightScale) const;

    /// The arrow at the point, unless it is dimmed. Null when there is none.
    Sprite* activeArrowAt(Vec2 point) const;
    /// The page on show shrinks away and its neighbour on the arrow's side grows in its place.
    void turnBy(Sprite* arrow, float heightScale) const;

    std::span<Sprite* const> items;
    /// One past the last slot of the page on show. A last page that is not full ends beyond the items.
    int& pageEnd;
    int perPage;
    Sprite* forwardArrow;
    Sprite* backArrow;

private:
    std::span<Sprite* const> onShow() const;
    void dimArrowsAtTheEnds() const;
};

}  // namespace tovaline
