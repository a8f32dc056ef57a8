#include "drawing/Polygons.h"

#include <algorithm>

namespace stagekit {
namespace {

/// A point `along` the way from one corner to the next, with what the polygon shows there.
Vertex between(const Vertex& from, const Vertex& to, double along) {
    const auto mix = [along](float a, float b) { return static_cast<float>(a + along * (b - a)); };
    return {{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
            from.tint,
            {mix(from.source.x, to.source.x), mix(from.source.y, to.source.y)}};
}

/// Keeps the part of a convex polygon where `beyond`, a point's distance past a line, is not positive.
/// `ontoLine` puts a new corner on the line exactly.
template <class Beyond, class OntoLine>
void keepInside(const std::vector<Vertex>& polygon, std::vector<Vertex>& kept, Beyond beyond,
                OntoLine ontoLine) {
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const double past = beyond(from.position);
        const double next = beyond(to.position);
        if (past <= 0) kept.push_back(from);
        if ((past < 0 && next > 0) || (past > 0 && next < 0)) {
            Vertex cut = between(from, to, past / (past - next));
            ontoLine(cut.position);
            kept.push_back(cut);
        }
    }
}

}  // namespace

void addStrip(int first, int count, std::vector<int>& corners) {
    if (count < 3) return;
    const std::size_t start = corners.size();
    corners.resize(start + 3 * static_cast<std::size_t>(count - 2));
    int* corner = corners.data() + start;
    int ahead = 1;
    int behind = 0;
    for (int triangle = 0; triangle < count - 2; ++triangle) {
        if (triangle % 2 == 0) {
            *corner++ = first + ahead;
            *corner++ = first + ahead + 1;
            *corner++ = first + behind;
            ++ahead;
        } else {
            const int back = (behind + count - 1) % count;
            *corner++ = first + ahead;
            *corner++ = first + back;
            *corner++ = first + behind;
            behind = back;
        }
    }
}

// One side of the box at a time, each that the polygon crosses.
void cutToBox(std::span<const Vertex> polygon, const Rect& box, std::vector<Vertex>& part,
              std::vector<Vertex>& scratch) {
    part.assign(polygon.begin(), polygon.end());
    const auto cut = [&](auto beyond, auto ontoLine) {
        keepInside(part, scratch, beyond, ontoLine);
        part.swap(scratch);
    };
    Vec2 low = polygon.front().position;
    Vec2 high = low;
    for (const Vertex& corner : polygon) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    // A side that the polygon does not cross cuts nothing.
    if (low.x < box.x) cut([&](Vec2 p) { return box.x - p.x; }, [&](Vec2& p) { p.x = box.x; });
    if (high.x > box.right()) {
        cut([&](Vec2 p) { return p.x - box.right(); }, [&](Vec2& p) { p.x = box.right(); });
    }
    if (low.y < box.y) cut([&](Vec2 p) { return box.y - p.y; }, [&](Vec2& p) { p.y = box.y; });
    if (high.y > box.top()) cut([&](Vec2 p) { return p.y - box.top(); }, [&](Vec2& p) { p.y = box.top(); });
}

}  // namespace stagekit
