// Points, boxes and transforms. The origin is bottom left, y grows upward and angles turn clockwise.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace stagekit {

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Vec2 a, Vec2 b) {
    return (b - a).length();
}

struct Size {
    float width = 0;
    float height = 0;

    /// The point at the given fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 centre() const { return at({0.5f, 0.5f}); }
    constexpr bool operator==(const Size&) const = default;
};

/// An axis-aligned box. Its edges belong to it, but a box without area holds and meets nothing.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    static constexpr Rect around(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }

    constexpr bool contains(Vec2 point) const {
        return !isEmpty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return !isEmpty() && !other.isEmpty() && x <= other.right() && other.x <= right() &&
               y <= other.top() && other.y <= top();
    }
    constexpr bool operator==(const Rect&) const = default;

    /// The smallest box that holds both.
    Rect unitedWith(const Rect& other) const;
    /// What the two share; empty when they share nothing.
    Rect clippedTo(const Rect& other) const;
};

/// Four corners, counter-clockwise from the one that was bottom left.
using Quad = std::array<Vec2, 4>;

Rect boundsOf(const Quad& quad);

/// An affine map: where the two axes and the origin end up.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales and turns about `pivot`, and puts the pivot at `position`.
    static Transform placing(Vec2 position, float degrees, Vec2 scale, Vec2 pivot = {});

    constexpr Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    Quad apply(const Rect& box) const;

    /// The point that `apply` takes to `point`. A flattened space has none: the answer then lies
    /// infinitely far away, outside every box.
    Vec2 undo(Vec2 point) const;

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.origin)};
    }
};

// Small and called for every picture of every frame, so they are inline.

inline Rect Rect::unitedWith(const Rect& other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    const float left = std::min(x, other.x);
    const float bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

inline Rect Rect::clippedTo(const Rect& other) const {
    if (!intersects(other)) return {};
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::min(right(), other.right()) - left, std::min(top(), other.top()) - bottom};
}

inline Rect boundsOf(const Quad& quad) {
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [bottom, top] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    return {left, bottom, right - left, top - bottom};
}

inline Quad Transform::apply(const Rect& box) const {
    return {apply(Vec2{box.x, box.y}), apply(Vec2{box.right(), box.y}), apply(Vec2{box.right(), box.top()}),
            apply(Vec2{box.x, box.top()})};
}

}  // namespace stagekit
