#include "core/Geometry.h"

#include <algorithm>
#include <limits>

namespace stagekit {
namespace {

Rect spanning(float left, float bottom, float right, float top) {
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

Rect Rect::unitedWith(const Rect& other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    return spanning(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                    std::max(top(), other.top()));
}

Rect Rect::clippedTo(const Rect& other) const {
    if (!intersects(other)) return {};
    return spanning(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                    std::min(top(), other.top()));
}

Rect boundsOf(const Quad& quad) {
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [bottom, top] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    return spanning(left, bottom, right, top);
}

Transform Transform::placing(Vec2 position, float degrees, Vec2 scale, Vec2 pivot) {
    const float cosine = degrees == 0 ? 1 : std::cos(toRadians(degrees));
    const float sine = degrees == 0 ? 0 : std::sin(toRadians(degrees));
    const Vec2 xAxis = Vec2{cosine, -sine} * scale.x;
    const Vec2 yAxis = Vec2{sine, cosine} * scale.y;
    return {xAxis, yAxis, position - xAxis * pivot.x - yAxis * pivot.y};
}

Quad Transform::apply(const Rect& box) const {
    return {apply(Vec2{box.x, box.y}), apply(Vec2{box.right(), box.y}), apply(Vec2{box.right(), box.top()}),
            apply(Vec2{box.x, box.top()})};
}

Vec2 Transform::undo(Vec2 point) const {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {kInfinity, kInfinity};
    const Vec2 offset = point - origin;
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} /
           determinant;
}

}  // namespace stagekit
