/*
 * Builds an affine map from a placement, and takes points back through one.
 */
#include "core/Geometry.h"

#include <limits>

namespace stagekit {

Transform Transform::placing(Vec2 position, float degrees, Vec2 scale, Vec2 pivot) {
    const float cosine = degrees == 0 ? 1 : std::cos(toRadians(degrees));
    const float sine = degrees == 0 ? 0 : std::sin(toRadians(degrees));
    const Vec2 xAxis = Vec2{cosine, -sine} * scale.x;
    const Vec2 yAxis = Vec2{sine, cosine} * scale.y;
    // The origin makes `apply(pivot)` equal `position`: unturned at scale 2, pivot (10, 0) placed
    // at (100, 50) gives origin (80, 50).
    return {xAxis, yAxis, position - xAxis * pivot.x - yAxis * pivot.y};
}

Vec2 Transform::undo(Vec2 point) const {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {kInfinity, kInfinity};
    const Vec2 offset = point - origin;
    // Cramer's rule; a zero determinant has left above, before this division.
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} /
           determinant;
}

}  // namespace stagekit
