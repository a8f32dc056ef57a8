#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/Geometry.h"
#include "scene/Texture.h"
#include "services/Canvas.h"

namespace stagekit {

/// Which pixels of a canvas lie under opaque drawing. A pixel counts by its centre, as it does for the
/// graphics card. Pixels count from the top left.
class CoverGrid {
public:
    explicit CoverGrid(Size pixels);

    /// Whether every pixel that a drawing inside `bounds` could touch is covered. What lies off the
    /// canvas counts as covered, since it cannot show.
    bool covers(const Rect& bounds) const;
    /// Marks the pixels whose centres lie inside a parallelogram or on its edge. A transform gives a box
    /// that shape.
    void cover(const Quad& parallelogram);
    void clear();

private:
    /// A run of pixels in a row, as the words of bits that hold it.
    struct Columns {
        int firstWord = 0;
        int lastWord = -1;
        std::uint64_t firstMask = 0;
        std::uint64_t lastMask = 0;

        bool isEmpty() const { return lastWord < firstWord; }
    };

    /// The pixels whose centres lie from `left` to `right`.
    Columns columnsFrom(double left, double right) const;
    void fillRow(int row, const Columns& columns);
    bool isRowFull(int row, const Columns& columns) const;

    int columns_;
    int rows_;
    int words_;
    std::vector<std::uint64_t> bits_;
    int firstDirtyRow_;
    int endDirtyRow_ = 0;
};

/// Drops from a batch what newer items of the same batch hide completely. Without a graphics card every
/// pixel costs, and a pile of pictures would be paid for layer by layer where only the top ones show. A
/// batch is one call, drawn in its order, so whatever comes later in it is drawn over what came before.
/// It may draw something hidden, but never drops what shows.
class Overdraw {
public:
    explicit Overdraw(Size pixels) : grid_(pixels) {}

    /// The batch has grown by one item: all the vertices and corners that came since the item before.
    void addItem(std::span<const Vertex> vertices, std::span<const int> corners);
    /// Counts every item ever added, so that a painter can tell whether its picture became one.
    std::uint64_t itemsAdded() const { return itemsAdded_; }
    /// The last item paints `part` of a picture over what was there, and `toPixels` takes fractions of the
    /// picture to the canvas. Only its ink changes anything, and if it `hides`, its opaque parts leave
    /// nothing of what was there.
    void paintsLast(const Texture& texture, const Rect& part, const Transform& toPixels, bool hides);
    /// Takes out of the batch every item that is hidden, and starts afresh for the next batch.
    void dropHidden(std::vector<Vertex>& vertices, std::vector<int>& corners);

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

    std::vector<bool> findHidden();
    bool isHidden(const Item& item) const;
    void cover(const Item& item);
    void removeHidden(const std::vector<bool>& hidden, std::vector<Vertex>& vertices,
                      std::vector<int>& corners) const;

    CoverGrid grid_;
    std::vector<Item> items_;
    std::uint64_t itemsAdded_ = 0;
    bool hasCover_ = false;
};

}  // namespace stagekit
