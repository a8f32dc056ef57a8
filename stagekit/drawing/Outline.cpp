#include "drawing/Outline.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ranges>
#include <span>

namespace stagekit {
namespace {

// In pixels from the picture's bottom left. Doubles keep the cutting below from drifting inward.
struct Point {
    double x;
    double y;
};

double cross(Point origin, Point a, Point b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

/// The corners of each row's run of showing pixels, one pixel wider all round because smoothing
/// spreads them.
std::vector<Point> inkCorners(const Image& image) {
    const auto shows = [](const Pixel& pixel) { return pixel.alpha != 0; };
    std::vector<Point> corners;
    for (int row = 0; row < image.height; ++row) {
        const std::span line(&image.at(0, row), image.width);
        const auto first = std::find_if(line.begin(), line.end(), shows);
        if (first == line.end()) continue;
        const auto end = std::find_if(line.rbegin(), line.rend(), shows).base();
        const auto left = static_cast<double>(first - line.begin() - 1);
        const auto right = static_cast<double>(end - line.begin() + 1);
        const auto bottom = static_cast<double>(image.height - row - 2);
        corners.insert(corners.end(),
                       {{left, bottom}, {right, bottom}, {right, bottom + 3}, {left, bottom + 3}});
    }
    return corners;
}

/// Counter-clockwise, without corners that lie on a straight side.
std::vector<Point> convexHull(std::vector<Point> points) {
    if (points.empty()) return {};
    std::ranges::sort(points, [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Point> hull;
    const auto wrap = [&hull](auto first, auto last) {
        const std::size_t start = hull.size();
        for (auto point = first; point != last; ++point) {
            while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), *point) <= 0) {
                hull.pop_back();
            }
            hull.push_back(*point);
        }
        hull.pop_back();  // it starts the other half
    };
    wrap(points.begin(), points.end());
    wrap(points.rbegin(), points.rend());
    return hull;
}

/// Dropping side `i` and stretching its two neighbours until they meet only ever grows the polygon.
/// Where they meet, if they meet ahead of both.
std::optional<Point> meetingWithout(const std::vector<Point>& polygon, std::size_t i) {
    const std::size_t count = polygon.size();
    const Point before = polygon[(i + count - 1) % count];
    const Point start = polygon[i];
    const Point end = polygon[(i + 1) % count];
    const Point after = polygon[(i + 2) % count];
    const Point forward{start.x - before.x, start.y - before.y};
    const Point backward{end.x - after.x, end.y - after.y};
    const double denominator = forward.x * backward.y - forward.y * backward.x;
    if (denominator == 0) return std::nullopt;
    const Point gap{end.x - start.x, end.y - start.y};
    const double along = (gap.x * backward.y - gap.y * backward.x) / denominator;
    const double back = (gap.x * forward.y - gap.y * forward.x) / denominator;
    if (along < 0 || back < 0) return std::nullopt;
    return Point{start.x + along * forward.x, start.y + along * forward.y};
}

/// Drops the sides whose loss adds the least area until at most `corners` are left. No corner may
/// leave the picture, where a shared bitmap holds other pictures. False when that is not possible.
bool simplify(std::vector<Point>& polygon, double width, double height, std::size_t corners) {
    const auto isInside = [&](Point p) { return p.x >= 0 && p.x <= width && p.y >= 0 && p.y <= height; };
    while (polygon.size() > corners) {
        std::optional<std::size_t> cheapest;
        Point corner{};
        double least = 0;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const std::optional<Point> meeting = meetingWithout(polygon, i);
            if (!meeting || !isInside(*meeting)) continue;
            const double added = std::abs(cross(polygon[i], *meeting, polygon[(i + 1) % polygon.size()]));
            if (!cheapest || added < least) cheapest = i, corner = *meeting, least = added;
        }
        if (!cheapest) return false;
        polygon[*cheapest] = corner;
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>((*cheapest + 1) % polygon.size()));
    }
    return true;
}

double areaOf(const std::vector<Point>& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        twice += cross({}, polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

/// Counter-clockwise, like the hull that it holds.
std::vector<Point> boxAround(const std::vector<Point>& polygon) {
    const auto [left, right] = std::ranges::minmax(polygon | std::views::transform(&Point::x));
    const auto [bottom, top] = std::ranges::minmax(polygon | std::views::transform(&Point::y));
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

/// The tightest of the shapes that the painter can draw in two triangles: the hull cut down to four
/// corners, where that fits inside the picture, or else the box around it.
std::vector<Point> fourCornersAround(const std::vector<Point>& hull, double width, double height) {
    std::vector<Point> box = boxAround(hull);
    std::vector<Point> cut = hull;
    if (!simplify(cut, width, height, 4) || areaOf(cut) >= areaOf(box)) return box;
    return cut;
}

/// A long thin picture, such as a lock of hair, is drawn by the hundred, and more corners cut off little
/// at its narrow ends. The hair salon's worst frame got faster when its locks took two triangles each
/// in place of four, for a tenth more pixels.
bool isBetterInFour(const std::vector<Point>& four, const std::vector<Point>& more, double width,
                    double height) {
    constexpr double kLongThin = 3;
    constexpr double kAboutAsFewPixels = 1.15;
    const bool isLongThin = std::max(width, height) >= kLongThin * std::min(width, height);
    return isLongThin && areaOf(four) <= kAboutAsFewPixels * areaOf(more);
}

/// Keeps what lies inside the box, one side of it at a time.
std::vector<Point> clippedTo(std::vector<Point> polygon, double width, double height) {
    const std::array<double (*)(Point, double, double), 4> inside{
        [](Point p, double, double) { return p.x; },
        [](Point p, double width, double) { return width - p.x; },
        [](Point p, double, double) { return p.y; },
        [](Point p, double, double height) { return height - p.y; },
    };
    for (const auto depth : inside) {
        std::vector<Point> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Point from = polygon[i];
            const Point to = polygon[(i + 1) % polygon.size()];
            const double here = depth(from, width, height);
            const double there = depth(to, width, height);
            if (here >= 0) kept.push_back(from);
            if ((here > 0 && there < 0) || (here < 0 && there > 0)) {
                const double share = here / (here - there);
                kept.push_back({from.x + share * (to.x - from.x), from.y + share * (to.y - from.y)});
            }
        }
        polygon = std::move(kept);
    }
    return polygon;
}

/// Turns the corners round until the first side is the one at the low end of the longer axis, so that
/// a strip drawn from it crosses the polygon with short edges.
void startAtLowEnd(std::vector<Point>& polygon, bool isTall) {
    const auto middleOf = [&](std::size_t i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        return isTall ? a.y + b.y : a.x + b.x;
    };
    std::size_t lowest = 0;
    for (std::size_t i = 1; i < polygon.size(); ++i) {
        if (middleOf(i) < middleOf(lowest)) lowest = i;
    }
    std::ranges::rotate(polygon, polygon.begin() + static_cast<std::ptrdiff_t>(lowest));
}

}  // namespace

std::vector<Vec2> outlineOf(const Image& image) {
    const auto width = static_cast<double>(image.width);
    const auto height = static_cast<double>(image.height);
    const std::vector<Point> hull = clippedTo(convexHull(inkCorners(image)), width, height);
    std::vector<Point> polygon = hull;
    if (polygon.size() < 3 || !simplify(polygon, width, height, kMostOutlineCorners)) return {};
    if (polygon.size() > 4) {
        std::vector<Point> four = fourCornersAround(hull, width, height);
        if (isBetterInFour(four, polygon, width, height)) polygon = std::move(four);
    }
    startAtLowEnd(polygon, height >= width);
    std::vector<Vec2> outline;
    for (const Point corner : polygon) {
        outline.push_back({static_cast<float>(corner.x / width), static_cast<float>(corner.y / height)});
    }
    return outline;
}

}  // namespace stagekit
