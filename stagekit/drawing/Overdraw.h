#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/Geometry.h"
#include "drawing/CoverGrid.h"
#include "drawing/Texture.h"
#include "services/Canvas.h"

namespace stagekit {

/// Corners of a batch, from `firstCorner` to `endCorner`, that are drawn only in the pixels inside `within`.
struct ClippedRun {
    Rect within;
    std::size_t firstCorner = 0;
    std::size_t endCorner = 0;
};

/// Drops from a batch what newer items of the same batch hide completely. Without a graphics card every
/// pixel costs, and a pile of pictures would be paid for layer by layer where only the top ones show. A
/// batch is one call, drawn in its order, so whatever comes later in it is drawn over what came before.
/// It may draw something hidden, but never drops what shows. Of a picture that shows only in places, a deep
/// pile keeps the cells of the canvas where it may show, cut out of the same triangles. A thin one keeps the
/// triangles whole and has them drawn only in the tiles of the canvas where the picture may show: cut
/// triangles give their corners new points of the picture, which moves pixels by a shade here and there,
/// while whole ones keep the pixels that they would have drawn unsearched, but for the rare one that a
/// software renderer rounds the other way within a tile.
class Overdraw {
public:
    explicit Overdraw(Size pixels) : pixels_(pixels) {}

    /// The batch has grown by one item: all the vertices and corners that came since the item before, up
    /// to these counts. The box around its vertices is `bounds`.
    void addItem(const Rect& bounds, std::size_t vertexEnd, std::size_t cornerEnd);
    /// Counts every item ever added, so that a painter can tell whether its picture became one.
    std::uint64_t itemsAdded() const { return itemsAdded_; }
    /// The last item paints `part` of a picture over what was there, and `toPixels` takes fractions of the
    /// picture to the canvas. Only its ink changes anything, and if it `hides`, its opaque parts leave
    /// nothing of what was there.
    void paintsLast(const Texture& texture, const Rect& part, const Transform& toPixels, bool hides);
    /// Takes out of the batch every item that is hidden and every cell of one where it is hidden, and starts
    /// afresh for the next batch. A thin pile keeps its items whole, and is drawn in `runs`: in each tile of
    /// the canvas only what may show there. Where `runs` is left empty, the batch is drawn as one.
    void dropHidden(std::vector<Vertex>& vertices, std::vector<int>& corners, std::vector<ClippedRun>& runs);
    /// Whether `dropHidden` will search the batch, which may take milliseconds.
    bool willSearch(std::span<const Vertex> vertices, std::span<const int> corners) const;
    /// The batch is to be searched as a pile, however thin.
    void expectPile() { isPileExpected_ = true; }

private:
    struct Item {
        std::size_t vertexEnd = 0;
        std::size_t cornerEnd = 0;
        Rect bounds;
        // The picture that it paints, if it is one.
        Ref<const Texture> texture = {};
        Rect part = {};
        Transform toPixels = {};
        bool hides = false;
    };

    /// How much of an item is drawn: all of it, none, or the boxes `pieces_[firstPiece, endPiece)`.
    struct Shown {
        enum class Kind { Whole, Nothing, Pieces } kind = Kind::Whole;
        std::size_t firstPiece = 0;
        std::size_t endPiece = 0;
    };

    /// What may show of one item in one band: nothing, some of its cells there, or all of them.
    struct Found {
        enum class Kind { Nothing, Some, All } kind = Kind::All;
        std::size_t item = 0;
        std::size_t firstPiece = 0;
        std::size_t endPiece = 0;
    };

    /// A strip of whole rows of cells across the canvas. Drawing hides nothing outside its own rows, so
    /// each band is searched on its own, all of them at once.
    struct Band {
        explicit Band(Size pixels) : grid(pixels) {}

        /// The part of a box, in pixels, that lies in the band's rows. Empty when none of it does.
        Rect withinRows(const Rect& box) const;

        CoverGrid grid;
        // In rows of blocks, from the first of a row of cells.
        int firstRow = 0;
        int endRow = 0;
        // Every item that reaches the band, newest first.
        std::vector<Found> found;
        std::vector<Rect> pieces;
    };

    /// What is kept of a run of items, with room for cutting them.
    struct Kept {
        std::vector<Vertex> vertices;
        std::vector<int> corners;
        std::vector<Vertex> cut;
        std::vector<Vertex> cutting;
    };

    bool isPile() const;
    /// Whether the items lie deep enough that cutting them pays. A thin pile that was expected is drawn in
    /// tiles instead.
    bool isDeep() const;
    /// Searches the bands, each on a thread of its own, and gathers what they found.
    void findShown();
    void searchBand(Band& band) const;
    void gatherShown();
    bool isHidden(const Item& item, const Band& band) const;
    Found findShownCells(const Item& item, Band& band) const;
    static void cover(const Item& item, const Found& found, Band& band);
    void keepShown(std::vector<Vertex>& vertices, std::vector<int>& corners);
    class TileGrid;
    /// Keeps the items that show whole, and repeats each in every tile where it may show.
    void keepInTiles(std::vector<Vertex>& vertices, std::vector<int>& corners, std::vector<ClippedRun>& runs);
    /// Notes the tiles where the item last kept may show.
    void fileInTiles(const TileGrid& grid, const Item& item, const Shown& shown);
    void gatherTiles(const TileGrid& grid, std::vector<int>& corners, std::vector<ClippedRun>& runs) const;
    void keepShown(std::size_t firstItem, std::size_t endItem, std::span<const Vertex> vertices,
                   std::span<const int> corners, Kept& kept) const;

    Size pixels_;
    std::vector<Band> bands_;
    std::vector<Item> items_;
    std::uint64_t itemsAdded_ = 0;
    bool hasCover_ = false;
    bool isPileExpected_ = false;
    // The area of all the items' boxes, and the box around them.
    double covered_ = 0;
    Rect around_;

    // For the batch that is being searched.
    bool isCutting_ = false;
    std::vector<Shown> shown_;
    std::vector<Rect> pieces_;
    int bandCount_ = 0;
    std::vector<std::size_t> nextFound_;
    // Each run of items is cut on a thread of its own.
    std::vector<Kept> kept_;
    std::vector<Vertex> keptVertices_;
    std::vector<int> keptCorners_;
    // For a pile drawn in tiles: each shown item's kept corners, and the items in each tile.
    std::vector<std::size_t> itemCornerEnds_;
    std::vector<std::vector<std::uint32_t>> tileItems_;
    std::vector<std::uint32_t> tileLastItem_;
};

}  // namespace stagekit
