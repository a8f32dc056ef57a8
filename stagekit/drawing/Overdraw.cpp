#include "drawing/Overdraw.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <thread>

#include "core/Crew.h"
#include "drawing/Polygons.h"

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
constexpr int kBlocksPerCell = 2;
constexpr int kCell = kBlocksPerCell * kBlock;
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

int blockOf(float pixel) {
    return static_cast<int>(std::floor(pixel / kBlock));
}

/// The first block of the cell that holds a block, in a row or a column. Cells start at block 0, and a
/// block before it belongs to a cell that starts further before it.
int cellStart(int block) {
    static_assert(std::has_single_bit(static_cast<unsigned>(kBlocksPerCell)));
    return block & ~(kBlocksPerCell - 1);
}

/// The rows of blocks that a box reaches, from the first row of the cells that it reaches.
struct BlockRows {
    int first = 0;
    int end = 0;

    explicit BlockRows(const Rect& box) : first(cellStart(blockOf(box.y))), end(blockOf(box.top()) + 1) {}
};

/// Adds a box of cells to an item's boxes from `firstPiece` on. A box that starts where one of them ends,
/// and spans the same columns, continues it.
void addPiece(std::vector<Rect>& pieces, std::size_t firstPiece, const Rect& piece) {
    const auto above = std::find_if(
        pieces.begin() + static_cast<std::ptrdiff_t>(firstPiece), pieces.end(),
        [&](const Rect& r) { return r.x == piece.x && r.width == piece.width && r.top() == piece.y; });
    if (above != pieces.end()) {
        above->height += piece.height;
    } else {
        pieces.push_back(piece);
    }
}

/// Adds the boxes of a row of cells that show.
void addPieces(std::vector<Rect>& pieces, std::uint64_t cells, Vec2 origin, std::size_t firstPiece) {
    while (cells != 0) {
        const int start = std::countr_zero(cells);
        const int length = std::countr_one(cells >> start);
        cells &= length + start >= kBitsPerWord ? 0 : ~0ull << (start + length);
        addPiece(pieces, firstPiece,
                 {origin.x + static_cast<float>(start * kCell), origin.y, static_cast<float>(length * kCell),
                  kCell});
    }
}

/// Adds an item's polygon and its triangles, whose corners count from `vertexStart` in the batch, to what
/// is kept.
void keepWhole(std::span<const Vertex> polygon, std::span<const int> triangles, std::size_t vertexStart,
               std::vector<Vertex>& keptVertices, std::vector<int>& keptCorners) {
    const auto shift = static_cast<int>(keptVertices.size()) - static_cast<int>(vertexStart);
    keptVertices.insert(keptVertices.end(), polygon.begin(), polygon.end());
    for (const int corner : triangles) keptCorners.push_back(corner + shift);
}

/// A thin pile is drawn a tile of the canvas at a time, each tile holding only what may show in it. The
/// software renderer sorts triangles into squares 64 pixels wide: tiles half as high saved the most at a
/// thousand bubbles, while smaller ones cost the driver more for each than they saved.
constexpr int kTileWidth = 64;
constexpr int kTileHeight = 32;
static_assert(kTileWidth % kCell == 0 && kTileHeight % kCell == 0);

}  // namespace

/// The tiles of a canvas, row by row from its top left.
class Overdraw::TileGrid {
public:
    explicit TileGrid(Size pixels)
        : columns_((static_cast<int>(std::ceil(pixels.width)) + kTileWidth - 1) / kTileWidth),
          rows_((static_cast<int>(std::ceil(pixels.height)) + kTileHeight - 1) / kTileHeight) {}

    std::size_t count() const { return static_cast<std::size_t>(columns_ * rows_); }
    Rect box(std::size_t tile) const {
        const int column = static_cast<int>(tile) % columns_;
        const int row = static_cast<int>(tile) / columns_;
        return {static_cast<float>(column * kTileWidth), static_cast<float>(row * kTileHeight), kTileWidth,
                kTileHeight};
    }
    /// Calls `visit` with each tile that a box of pixels reaches, those off the canvas apart.
    template <class Visit>
    void forEachTile(const Rect& box, Visit visit) const {
        const int left = std::clamp(static_cast<int>(std::floor(box.x / kTileWidth)), 0, columns_ - 1);
        const int right = std::clamp(static_cast<int>(std::floor(box.right() / kTileWidth)), 0, columns_ - 1);
        const int top = std::clamp(static_cast<int>(std::floor(box.y / kTileHeight)), 0, rows_ - 1);
        const int bottom = std::clamp(static_cast<int>(std::floor(box.top() / kTileHeight)), 0, rows_ - 1);
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                visit(static_cast<std::size_t>(row * columns_ + column));
            }
        }
    }

private:
    int columns_;
    int rows_;
};

namespace {

/// The most threads that search a pile. Eight searched no faster than six on fifteen cores.
constexpr int kMostSearchers = 6;

/// The threads that search a pile, the painter's among them. A software renderer draws with threads of
/// its own meanwhile, so the search takes no more than half of the cores that the game may run on: more
/// would only take turns with the renderer's.
Crew& searchers() {
    static Crew crew(std::clamp(usableCores() / 2, 1, kMostSearchers) - 1);
    return crew;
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

void Overdraw::dropHidden(std::vector<Vertex>& vertices, std::vector<int>& corners,
                          std::vector<ClippedRun>& runs) {
    runs.clear();
    if (willSearch(vertices, corners)) {
        isCutting_ = isDeep();
        findShown();
        if (isCutting_) {
            keepShown(vertices, corners);
        } else {
            keepInTiles(vertices, corners, runs);
        }
    }
    items_.clear();
    hasCover_ = false;
    isPileExpected_ = false;
    covered_ = 0;
    around_ = {};
}

bool Overdraw::isPile() const {
    return isPileExpected_ || isDeep();
}

bool Overdraw::isDeep() const {
    return covered_ >= kPileDepth * around_.width * around_.height;
}

// The rows of cells that the pile reaches are shared out evenly among the bands.
void Overdraw::findShown() {
    const int cellRows = (static_cast<int>(std::ceil(pixels_.height)) + kCell - 1) / kCell;
    const int firstCellRow = std::clamp(static_cast<int>(std::floor(around_.y / kCell)), 0, cellRows);
    const int endCellRow =
        std::clamp(static_cast<int>(std::floor(around_.top() / kCell)) + 1, firstCellRow, cellRows);
    const int rows = endCellRow - firstCellRow;
    const int bandCount = std::min(rows, searchers().size());
    while (static_cast<int>(bands_.size()) < bandCount) bands_.emplace_back(pixels_);
    for (int index = 0; index < bandCount; ++index) {
        Band& band = bands_[static_cast<std::size_t>(index)];
        band.firstRow = kBlocksPerCell * (firstCellRow + rows * index / bandCount);
        band.endRow = kBlocksPerCell * (firstCellRow + rows * (index + 1) / bandCount);
    }
    bandCount_ = bandCount;
    searchers().run(bandCount, [this](int index) { searchBand(bands_[static_cast<std::size_t>(index)]); });
    gatherShown();
}

// Newest first, so that each item is judged by all that will be drawn over it.
void Overdraw::searchBand(Band& band) const {
    band.found.clear();
    band.pieces.clear();
    for (std::size_t i = items_.size(); i-- > 0;) {
        const Item& item = items_[i];
        const BlockRows rows(item.bounds);
        if (std::max(rows.first, band.firstRow) >= std::min(rows.end, band.endRow)) continue;
        Found found = findShownCells(item, band);
        found.item = i;
        if (found.kind != Found::Kind::Nothing && item.hides && i > 0) cover(item, found, band);
        band.found.push_back(found);
    }
    band.grid.clear();
}

// An item shows whole when it shows whole in every band that it reaches, and it shows in the cells where
// it shows in any. A box of cells that crosses from one band into the next is joined up again.
void Overdraw::gatherShown() {
    shown_.assign(items_.size(), {.kind = Shown::Kind::Nothing});
    pieces_.clear();
    nextFound_.assign(static_cast<std::size_t>(bandCount_), 0);
    const auto bands = std::span(bands_).first(static_cast<std::size_t>(bandCount_));
    for (std::size_t i = items_.size(); i-- > 0;) {
        const Item& item = items_[i];
        const std::size_t firstPiece = pieces_.size();
        bool isAny = false;
        bool isAll = true;
        bool isJudgedWhole = false;
        for (std::size_t index = 0; index < bands.size(); ++index) {
            const Band& band = bands[index];
            std::size_t& next = nextFound_[index];
            if (next == band.found.size() || band.found[next].item != i) continue;
            const Found& found = band.found[next++];
            isAny = isAny || found.kind != Found::Kind::Nothing;
            isAll = isAll && found.kind == Found::Kind::All;
            isJudgedWhole =
                isJudgedWhole || (found.kind == Found::Kind::All && found.firstPiece == found.endPiece);
            for (std::size_t piece = found.firstPiece; piece < found.endPiece; ++piece) {
                addPiece(pieces_, firstPiece, band.pieces[piece]);
            }
        }
        const BlockRows rows(item.bounds);
        const bool isInside =
            !bands.empty() && rows.first >= bands.front().firstRow && rows.end <= bands.back().endRow;
        if (!isAny) {
            pieces_.resize(firstPiece);
        } else if (isJudgedWhole || (isAll && isInside)) {
            pieces_.resize(firstPiece);
            shown_[i] = {};
        } else {
            shown_[i] = {.kind = Shown::Kind::Pieces, .firstPiece = firstPiece, .endPiece = pieces_.size()};
        }
    }
}

// The whole box is the quick answer for most of a pile. Past that, a picture's transparent corners need
// no cover. Only the band's own rows are looked at.
bool Overdraw::isHidden(const Item& item, const Band& band) const {
    if (band.grid.covers(band.withinRows(item.bounds))) return true;
    if (!item.texture) return false;
    return std::ranges::all_of(item.texture->inkParts(), [&](const Rect& ink) {
        const Rect inside = ink.clippedTo(item.part);
        return inside.isEmpty() || band.grid.covers(band.withinRows(boundsOf(item.toPixels.apply(inside))));
    });
}

// A picture is judged by the cells of the canvas that its box reaches, each two blocks wide and high. A
// cell whose blocks are covered whole is hidden at once; one that is not is searched pixel by pixel.
// Along each row of cells those that show are joined into boxes, and a box continues one of the row above
// that spans the same cells.
Overdraw::Found Overdraw::findShownCells(const Item& item, Band& band) const {
    const Rect& box = item.bounds;
    const int left = cellStart(blockOf(box.x));
    const BlockRows rows(box);
    const int width = blockOf(box.right()) - left + 1;
    if (!item.texture || width > kBitsPerWord) {
        return {.kind = isHidden(item, band) ? Found::Kind::Nothing : Found::Kind::All};
    }
    const std::uint64_t blocks = (~0ull >> (kBitsPerWord - width)) & (~0ull << (blockOf(box.x) - left));
    const std::uint64_t needed = cellsOf(blocks);
    const std::size_t firstPiece = band.pieces.size();
    const CoverGrid& grid = band.grid;
    bool all = true;
    for (int row = std::max(rows.first, band.firstRow); row < std::min(rows.end, band.endRow);
         row += kBlocksPerCell) {
        // Blocks above or below the box count as covered.
        const bool isAbove = row < blockOf(box.y);
        const bool isBelow = row + 1 >= rows.end;
        const std::uint64_t full = (isAbove ? ~0ull : grid.fullBlocks(row, left)) &
                                   (isBelow ? ~0ull : grid.fullBlocks(row + 1, left));
        std::uint64_t shows = cellsOf(blocks & ~full);
        const auto y = static_cast<float>(row * kBlock);
        for (std::uint64_t search = shows; search != 0; search &= search - 1) {
            const int cell = std::countr_zero(search);
            const Rect area{static_cast<float>(left * kBlock + cell * kCell), y, kCell, kCell};
            if (grid.covers(area.clippedTo(box))) shows &= ~(1ull << cell);
        }
        all = all && shows == needed;
        addPieces(band.pieces, shows, {static_cast<float>(left * kBlock), y}, firstPiece);
    }
    if (band.pieces.size() == firstPiece) return {.kind = Found::Kind::Nothing};
    return {.kind = all ? Found::Kind::All : Found::Kind::Some,
            .firstPiece = firstPiece,
            .endPiece = band.pieces.size()};
}

// Where an item is hidden, what lies under it is hidden already, so only where it shows need it cover.
void Overdraw::cover(const Item& item, const Found& found, Band& band) {
    Rect showing = item.bounds;
    if (found.kind == Found::Kind::Some) {
        showing = {};
        for (std::size_t piece = found.firstPiece; piece < found.endPiece; ++piece) {
            showing = showing.unitedWith(band.pieces[piece]);
        }
    }
    showing = band.withinRows(showing);
    if (showing.isEmpty()) return;
    const Rect& part = item.part;
    const Rect within{part.x + kPartMargin, part.y + kPartMargin, part.width - 2 * kPartMargin,
                      part.height - 2 * kPartMargin};
    const Transform& toPixels = item.toPixels;
    const bool isUpright = toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0;
    for (const Rect& opaque : item.texture->opaqueParts()) {
        const Rect inside = opaque.clippedTo(within);
        if (inside.isEmpty()) continue;
        if (!isUpright) {
            band.grid.cover(toPixels.apply(inside), band.firstRow * kBlock, band.endRow * kBlock);
            continue;
        }
        const auto [left, right] = std::minmax({toPixels.origin.x + toPixels.xAxis.x * inside.x,
                                                toPixels.origin.x + toPixels.xAxis.x * inside.right()});
        const auto [lowest, highest] = std::minmax({toPixels.origin.y + toPixels.yAxis.y * inside.y,
                                                    toPixels.origin.y + toPixels.yAxis.y * inside.top()});
        const Rect box = Rect{left, lowest, right - left, highest - lowest}.clippedTo(showing);
        if (!box.isEmpty()) band.grid.cover(box);
    }
}

Rect Overdraw::Band::withinRows(const Rect& box) const {
    const float low = std::max(box.y, static_cast<float>(firstRow * kBlock));
    return {box.x, low, box.width, std::min(box.top(), static_cast<float>(endRow * kBlock)) - low};
}

// The items are cut in runs, all at once, and the runs are joined in their order.
void Overdraw::keepShown(std::vector<Vertex>& vertices, std::vector<int>& corners) {
    const std::size_t runCount =
        std::min<std::size_t>(items_.size(), static_cast<std::size_t>(searchers().size()));
    while (kept_.size() < runCount) kept_.emplace_back();
    searchers().run(static_cast<int>(runCount), [&](int index) {
        const auto run = static_cast<std::size_t>(index);
        keepShown(items_.size() * run / runCount, items_.size() * (run + 1) / runCount, vertices, corners,
                  kept_[run]);
    });
    std::size_t vertexCount = 0;
    std::size_t cornerCount = 0;
    for (const Kept& run : std::span(kept_).first(runCount)) {
        vertexCount += run.vertices.size();
        cornerCount += run.corners.size();
    }
    keptVertices_.clear();
    keptCorners_.clear();
    keptVertices_.reserve(vertexCount);
    keptCorners_.reserve(cornerCount);
    for (const Kept& run : std::span(kept_).first(runCount)) {
        const auto shift = static_cast<int>(keptVertices_.size());
        keptVertices_.insert(keptVertices_.end(), run.vertices.begin(), run.vertices.end());
        for (const int corner : run.corners) keptCorners_.push_back(corner + shift);
    }
    vertices.swap(keptVertices_);
    corners.swap(keptCorners_);
}

void Overdraw::keepShown(std::size_t firstItem, std::size_t endItem, std::span<const Vertex> vertices,
                         std::span<const int> corners, Kept& kept) const {
    kept.vertices.clear();
    kept.corners.clear();
    std::size_t vertexStart = firstItem == 0 ? 0 : items_[firstItem - 1].vertexEnd;
    std::size_t cornerStart = firstItem == 0 ? 0 : items_[firstItem - 1].cornerEnd;
    for (std::size_t i = firstItem; i < endItem; ++i) {
        const Item& item = items_[i];
        const Shown& shown = shown_[i];
        const auto polygon = vertices.subspan(vertexStart, item.vertexEnd - vertexStart);
        // Only a polygon of one tint can be cut. Most of a pile is hidden, so it is asked only of one to cut.
        const auto hasOneTint = [&] {
            return std::ranges::all_of(
                polygon, [&](const Vertex& vertex) { return vertex.tint == polygon.front().tint; });
        };
        if (shown.kind == Shown::Kind::Pieces && isCutting_ && hasOneTint()) {
            for (std::size_t piece = shown.firstPiece; piece < shown.endPiece; ++piece) {
                cutToBox(polygon, pieces_[piece], kept.cut, kept.cutting);
                if (kept.cut.size() < 3) continue;
                addStrip(static_cast<int>(kept.vertices.size()), static_cast<int>(kept.cut.size()),
                         kept.corners);
                kept.vertices.insert(kept.vertices.end(), kept.cut.begin(), kept.cut.end());
            }
        } else if (shown.kind != Shown::Kind::Nothing) {
            keepWhole(polygon, corners.subspan(cornerStart, item.cornerEnd - cornerStart), vertexStart,
                      kept.vertices, kept.corners);
        }
        vertexStart = item.vertexEnd;
        cornerStart = item.cornerEnd;
    }
}

// Every shown item is kept once, whole, and its corners are repeated in each tile that it may show in, in
// the order of the items. Tiles do not overlap, so each pixel sees the items of its tile in their order.
void Overdraw::keepInTiles(std::vector<Vertex>& vertices, std::vector<int>& corners,
                           std::vector<ClippedRun>& runs) {
    const TileGrid grid(pixels_);
    if (tileItems_.size() < grid.count()) tileItems_.resize(grid.count());
    for (auto& items : std::span(tileItems_).first(grid.count())) items.clear();
    tileLastItem_.assign(grid.count(), ~0u);
    keptVertices_.clear();
    keptCorners_.clear();
    itemCornerEnds_.clear();
    std::size_t vertexStart = 0;
    std::size_t cornerStart = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        const Shown& shown = shown_[i];
        if (shown.kind != Shown::Kind::Nothing) {
            keepWhole(std::span(vertices).subspan(vertexStart, item.vertexEnd - vertexStart),
                      std::span(corners).subspan(cornerStart, item.cornerEnd - cornerStart), vertexStart,
                      keptVertices_, keptCorners_);
            itemCornerEnds_.push_back(keptCorners_.size());
            fileInTiles(grid, item, shown);
        }
        vertexStart = item.vertexEnd;
        cornerStart = item.cornerEnd;
    }
    vertices.swap(keptVertices_);
    gatherTiles(grid, corners, runs);
}

// A picture shown whole may show in every tile that its box reaches; one shown in pieces, only in theirs.
void Overdraw::fileInTiles(const TileGrid& grid, const Item& item, const Shown& shown) {
    const auto kept = static_cast<std::uint32_t>(itemCornerEnds_.size() - 1);
    const auto reach = [&](const Rect& box) {
        grid.forEachTile(box, [&](std::size_t tile) {
            if (std::exchange(tileLastItem_[tile], kept) != kept) tileItems_[tile].push_back(kept);
        });
    };
    if (shown.kind == Shown::Kind::Whole) return reach(item.bounds);
    for (std::size_t piece = shown.firstPiece; piece < shown.endPiece; ++piece) {
        reach(pieces_[piece].clippedTo(item.bounds));
    }
}

// Each tile that holds anything becomes one run of the kept items' corners, in their order.
void Overdraw::gatherTiles(const TileGrid& grid, std::vector<int>& corners,
                           std::vector<ClippedRun>& runs) const {
    corners.clear();
    for (std::size_t tile = 0; tile < grid.count(); ++tile) {
        const auto& items = tileItems_[tile];
        if (items.empty()) continue;
        const std::size_t first = corners.size();
        for (const std::uint32_t kept : items) {
            const std::size_t start = kept == 0 ? 0 : itemCornerEnds_[kept - 1];
            corners.insert(corners.end(), keptCorners_.begin() + static_cast<std::ptrdiff_t>(start),
                           keptCorners_.begin() + static_cast<std::ptrdiff_t>(itemCornerEnds_[kept]));
        }
        runs.push_back({.within = grid.box(tile), .firstCorner = first, .endCorner = corners.size()});
    }
}

}  // namespace stagekit
