// Small pictures share large bitmaps, the pages. A batch ends at every change of bitmap, so pictures
// that are drawn in any order among each other then still cost one draw call.
#pragma once

#include <memory>
#include <vector>

#include "services/Canvas.h"

namespace stagekit {

class Page;

/// A box of pixels, from the top left.
struct Cell {
    int column = 0;
    int row = 0;
    int width = 0;
    int height = 0;
};

/// Where a picture's pixels are: a bitmap of its own, or a cell of a page. The cell is free for
/// another picture once this is gone.
class BitmapPart {
public:
    BitmapPart() = default;
    explicit BitmapPart(std::unique_ptr<Bitmap> whole) : whole_(std::move(whole)) {}
    BitmapPart(std::shared_ptr<Page> page, const Cell& cell, const Rect& area);
    BitmapPart(BitmapPart&& other) noexcept { swap(other); }
    BitmapPart& operator=(BitmapPart other) noexcept {
        swap(other);
        return *this;
    }
    ~BitmapPart();

    /// Null when the graphics card refused the picture, or before a picture of its own is filled in.
    Bitmap* bitmap() const;
    /// In fractions of the bitmap, from its top left.
    const Rect& area() const { return area_; }

private:
    friend class Pages;
    void swap(BitmapPart& other) noexcept;

    std::unique_ptr<Bitmap> whole_;
    std::shared_ptr<Page> page_;
    Cell cell_;
    Rect area_{0, 0, 1, 1};
};

/// Finds each small picture a cell in a page, with its edge pixels repeated around it, so that
/// smoothing at its border sees what it would see at the border of a bitmap of its own. Pages that
/// empty are kept for the next screen's pictures.
class Pages {
public:
    /// Larger pictures get a bitmap of their own.
    static constexpr int kLargestShared = 256;
    static constexpr int kPageSide = 2048;
    static constexpr int kGutter = 2;

    BitmapPart place(Canvas& canvas, const Image& image);
    /// Finds a picture of this size its cell before its pixels are known, so that where each picture goes
    /// depends only on the order in which they were asked for, not on when their decoding ends. A larger
    /// picture gets nothing yet: its bitmap is made when it is filled.
    BitmapPart reserve(Canvas& canvas, int width, int height);
    /// Puts the pixels of a picture of the reserved size in their place.
    static void fill(Canvas& canvas, BitmapPart& part, const Image& image);
    /// Lets go of the pages that hold no picture.
    void dropEmpty();
    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    std::vector<std::shared_ptr<Page>> pages_;
};

}  // namespace stagekit
