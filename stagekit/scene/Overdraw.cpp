#include "scene/Overdraw.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "scene/Polygons.h"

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
/// A picture that shows only in places is drawn in square cells of the canvas, each two blocks wide:
/// smaller ones would save pixels but cost more triangles than they save.
constexpr int kBlock = CoverGrid::kBlock;
constexpr int kCell = 2 * kBlock;
/// A row of blocks is searched as one word of bits, so a picture wider than this many blocks is judged
/// whole.
constexpr int kBitsPerWord = 64;

/// Which pairs of bits are not empty, from the lowest pair.
std::uint64_t cellsOf(std::uint64_t blocks) {
    std::uint64_t pairs = (blocks | blocks >> 1) & 0x5555555555555555ull;
    pairs = (pairs | pairs >> 1) & 0x3333333333333333ull;
    pairs = (pairs | pairs >> 2) & 0x0f0f0f0f0f0f0f0full;
    pairs = (pairs | pairs >> 4) & 0x00ff00ff00ff00ffull;
    pairs = (pairs | pairs >> 8) & 0x0000ffff0000ffffull;
    return (pairs | pairs >> 16) & 0x00000000ffffffffull;
}

}  // namespace

void Overdraw::addItem(const Rect& bounds, std::size_t vertexEnd, std::size_t cornerEnd) {
    items_.push_back({.vertexEnd = vertexEnd, .cornerEnd = cornerEnd, .bounds = bounds});
    covered_ += static_cast<double>(bounds.width) * bounds.height;
    around_ = around_.unitedWith(bounds);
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

bool Overdraw::willSearch(std::span<const Vertex> vertices, std::span<const int> corners) const {
    // Geometry that came in some other way leaves the batch as it is.
    const bool isWhole = !items_.empty() && items_.back().vertexEnd == vertices.size() &&
                         items_.back().cornerEnd == corners.size();
    return hasCover_ && isWhole && isPile();
}

void Overdraw::dropHidden(std::vector<Vertex>& vertices, std::vector<int>& corners) {
    if (willSearch(vertices, corners)) {
        findShown();
        keepShown(vertices, corners);
    }
    items_.clear();
    hasCover_ = false;
    covered_ = 0;
    around_ = {};
}

bool Overdraw::isPile() const {
    return covered_ >= kPileDepth * around_.width * around_.height;
}

// Newest first, so that each item is judged by all that will be drawn over it.
void Overdraw::findShown() {
    shown_.assign(items_.size(), {});
    pieces_.clear();
    for (std::size_t i = items_.size(); i-- > 0;) {
        const Item& item = items_[i];
        shown_[i] = findShownCells(item);
        if (shown_[i].kind != Shown::Kind::Nothing && item.hides && i > 0) cover(item, shown_[i]);
    }
    grid_.clear();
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

// A picture is judged by the cells of the canvas that its box reaches, each two blocks wide and high. A
// cell whose blocks are covered whole is hidden at once; one that is not is searched pixel by pixel.
// Along each row of cells those that show are joined into boxes, and a box continues one of the row above
// that spans the same cells.
Overdraw::Shown Overdraw::findShownCells(const Item& item) {
    const auto blockOf = [](float pixel) { return static_cast<int>(std::floor(pixel / kBlock)); };
    const Rect& box = item.bounds;
    const int left = blockOf(box.x) & ~1;
    const int top = blockOf(box.y) & ~1;
    const int width = blockOf(box.right()) - left + 1;
    if (!item.texture || width > kBitsPerWord) {
        return isHidden(item) ? Shown{.kind = Shown::Kind::Nothing} : Shown{};
    }
    const std::uint64_t blocks = (~0ull >> (kBitsPerWord - width)) & (~0ull << (blockOf(box.x) - left));
    const std::uint64_t needed = cellsOf(blocks);
    const int endRow = blockOf(box.top()) + 1;
    const std::size_t firstPiece = pieces_.size();
    bool all = true;
    for (int row = top; row < endRow; row += 2) {
        // Blocks above or below the box count as covered.
        const bool isAbove = row < blockOf(box.y);
        const bool isBelow = row + 1 >= endRow;
        const std::uint64_t full = (isAbove ? ~0ull : grid_.fullBlocks(row, left)) &
                                   (isBelow ? ~0ull : grid_.fullBlocks(row + 1, left));
        std::uint64_t shows = cellsOf(blocks & ~full);
        const auto y = static_cast<float>(row * kBlock);
        for (std::uint64_t search = shows; search != 0; search &= search - 1) {
            const int cell = std::countr_zero(search);
            const Rect area{static_cast<float>(left * kBlock + cell * kCell), y, kCell, kCell};
            if (grid_.covers(area.clippedTo(box))) shows &= ~(1ull << cell);
        }
        all = all && shows == needed;
        addPieces(shows, {static_cast<float>(left * kBlock), y}, firstPiece);
    }
    if (all) {
        pieces_.resize(firstPiece);
        return {};
    }
    if (pieces_.size() == firstPiece) return {.kind = Shown::Kind::Nothing};
    return {.kind = Shown::Kind::Pieces, .firstPiece = firstPiece, .endPiece = pieces_.size()};
}

void Overdraw::addPieces(std::uint64_t cells, Vec2 origin, std::size_t firstPiece) {
    while (cells != 0) {
        const int start = std::countr_zero(cells);
        const int length = std::countr_one(cells >> start);
        cells &= length + start >= kBitsPerWord ? 0 : ~0ull << (start + length);
        const Rect piece{origin.x + static_cast<float>(start * kCell), origin.y,
                         static_cast<float>(length * kCell), kCell};
        const auto above = std::find_if(
            pieces_.begin() + static_cast<std::ptrdiff_t>(firstPiece), pieces_.end(),
            [&](const Rect& r) { return r.x == piece.x && r.width == piece.width && r.top() == piece.y; });
        if (above != pieces_.end()) {
            above->height += kCell;
        } else {
            pieces_.push_back(piece);
        }
    }
}

// Where an item is hidden, what lies under it is hidden already, so only where it shows need it cover.
void Overdraw::cover(const Item& item, const Shown& shown) {
    Rect showing = item.bounds;
    if (shown.kind == Shown::Kind::Pieces) {
        showing = {};
        for (std::size_t piece = shown.firstPiece; piece < shown.endPiece; ++piece) {
            showing = showing.unitedWith(pieces_[piece]);
        }
    }
    const Rect& part = item.part;
    const Rect within{part.x + kPartMargin, part.y + kPartMargin, part.width - 2 * kPartMargin,
                      part.height - 2 * kPartMargin};
    const Transform& toPixels = item.toPixels;
    const bool isUpright = toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0;
    for (const Rect& opaque : item.texture->opaqueParts()) {
        const Rect inside = opaque.clippedTo(within);
        if (inside.isEmpty()) continue;
        if (!isUpright) {
            grid_.cover(toPixels.apply(inside));
            continue;
        }
        const auto [left, right] = std::minmax({toPixels.origin.x + toPixels.xAxis.x * inside.x,
                                                toPixels.origin.x + toPixels.xAxis.x * inside.right()});
        const auto [low, high] = std::minmax({toPixels.origin.y + toPixels.yAxis.y * inside.y,
                                              toPixels.origin.y + toPixels.yAxis.y * inside.top()});
        const Rect box = Rect{left, low, right - left, high - low}.clippedTo(showing);
        if (!box.isEmpty()) grid_.cover(box);
    }
}

void Overdraw::keepShown(std::vector<Vertex>& vertices, std::vector<int>& corners) {
    keptVertices_.clear();
    keptCorners_.clear();
    std::size_t vertexStart = 0;
    std::size_t cornerStart = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        const Shown& shown = shown_[i];
        const std::span polygon(vertices.begin() + static_cast<std::ptrdiff_t>(vertexStart),
                                vertices.begin() + static_cast<std::ptrdiff_t>(item.vertexEnd));
        const bool oneTint = std::ranges::all_of(
            polygon, [&](const Vertex& vertex) { return vertex.tint == polygon.front().tint; });
        if (shown.kind == Shown::Kind::Pieces && oneTint) {
            for (std::size_t piece = shown.firstPiece; piece < shown.endPiece; ++piece) {
                cutToBox(polygon, pieces_[piece], cut_, cutting_);
                if (cut_.size() < 3) continue;
                addStrip(static_cast<int>(keptVertices_.size()), static_cast<int>(cut_.size()), keptCorners_);
                keptVertices_.insert(keptVertices_.end(), cut_.begin(), cut_.end());
            }
        } else if (shown.kind != Shown::Kind::Nothing) {
            const auto shift = static_cast<int>(keptVertices_.size()) - static_cast<int>(vertexStart);
            keptVertices_.insert(keptVertices_.end(), polygon.begin(), polygon.end());
            for (std::size_t corner = cornerStart; corner < item.cornerEnd; ++corner) {
                keptCorners_.push_back(corners[corner] + shift);
            }
        }
        vertexStart = item.vertexEnd;
        cornerStart = item.cornerEnd;
    }
    vertices.swap(keptVertices_);
    corners.swap(keptCorners_);
}

}  // namespace stagekit
