#include "scene/Overdraw.h"

#include <algorithm>
#include <limits>

namespace stagekit {
namespace {

/// Where only a part of a picture is drawn, its opaque boxes stop short of the edge of that part, since a
/// pixel on the very edge of a drawing may fall to its neighbour.
constexpr float kPartMargin = 1e-4f;
/// Only a deep pile is searched: one whose items, all told, cover the box around them this many times
/// over, like foam. The front hair lies about 16 deep, and looking through it cost the salon's busiest
/// frame a fifth to a half more time, while hardly any strand is hidden whole. Ten thousand bubbles lie
/// about 200 deep.
constexpr double kPileDepth = 32;

}  // namespace

void Overdraw::addItem(std::span<const Vertex> vertices, std::span<const int> corners) {
    const std::size_t start = items_.empty() ? 0 : items_.back().vertexEnd;
    Vec2 low{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    Vec2 high = -low;
    for (const Vertex& vertex : vertices.subspan(start)) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    const Rect bounds{low.x, low.y, high.x - low.x, high.y - low.y};
    items_.push_back({.vertexEnd = vertices.size(), .cornerEnd = corners.size(), .bounds = bounds});
    ++itemsAdded_;
}

void Overdraw::paintsLast(const Texture& texture, const Rect& part, const Transform& toPixels, bool hides) {
    Item& item = items_.back();
    item.texture = Ref<const Texture>(&texture);
    item.part = part;
    item.toPixels = toPixels;
    item.hides = hides && !texture.opaqueParts().empty();
    hasCover_ = hasCover_ || item.hides;
}

void Overdraw::dropHidden(std::vector<Vertex>& vertices, std::vector<int>& corners) {
    // Geometry that came in some other way leaves the batch as it is.
    const bool isWhole = !items_.empty() && items_.back().vertexEnd == vertices.size() &&
                         items_.back().cornerEnd == corners.size();
    if (hasCover_ && isWhole && isPile()) removeHidden(findHidden(), vertices, corners);
    items_.clear();
    hasCover_ = false;
}

bool Overdraw::isPile() const {
    double covered = 0;
    Rect around;
    for (const Item& item : items_) {
        covered += static_cast<double>(item.bounds.width) * item.bounds.height;
        around = around.unitedWith(item.bounds);
    }
    return covered >= kPileDepth * around.width * around.height;
}

// Newest first, so that each item is judged by all that will be drawn over it.
std::vector<bool> Overdraw::findHidden() {
    std::vector<bool> hidden(items_.size());
    for (std::size_t i = items_.size(); i-- > 0;) {
        const Item& item = items_[i];
        hidden[i] = isHidden(item);
        if (!hidden[i] && item.hides && i > 0) cover(item);
    }
    grid_.clear();
    return hidden;
}

// The whole box is the quick answer for most of a pile. Past that, a picture's transparent corners need
// no cover.
bool Overdraw::isHidden(const Item& item) const {
    if (grid_.covers(item.bounds)) return true;
    if (!item.texture) return false;
    return std::ranges::all_of(item.texture->inkParts(), [&](const Rect& ink) {
        const Rect inside = ink.clippedTo(item.part);
        return inside.isEmpty() || grid_.covers(boundsOf(item.toPixels.apply(inside)));
    });
}

void Overdraw::cover(const Item& item) {
    const Rect& part = item.part;
    const Rect within{part.x + kPartMargin, part.y + kPartMargin, part.width - 2 * kPartMargin,
                      part.height - 2 * kPartMargin};
    for (const Rect& opaque : item.texture->opaqueParts()) {
        const Rect inside = opaque.clippedTo(within);
        if (!inside.isEmpty()) grid_.cover(item.toPixels.apply(inside));
    }
}

void Overdraw::removeHidden(const std::vector<bool>& hidden, std::vector<Vertex>& vertices,
                            std::vector<int>& corners) const {
    std::size_t vertexStart = 0;
    std::size_t cornerStart = 0;
    std::size_t keptVertices = 0;
    std::size_t keptCorners = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (!hidden[i]) {
            const auto shift = static_cast<int>(keptVertices) - static_cast<int>(vertexStart);
            std::copy(vertices.begin() + vertexStart, vertices.begin() + item.vertexEnd,
                      vertices.begin() + keptVertices);
            for (std::size_t corner = cornerStart; corner < item.cornerEnd; ++corner) {
                corners[keptCorners++] = corners[corner] + shift;
            }
            keptVertices += item.vertexEnd - vertexStart;
        }
        vertexStart = item.vertexEnd;
        cornerStart = item.cornerEnd;
    }
    vertices.resize(keptVertices);
    corners.resize(keptCorners);
}

}  // namespace stagekit
