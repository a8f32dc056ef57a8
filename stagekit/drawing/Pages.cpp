#include "drawing/Pages.h"

#include <algorithm>
#include <optional>

namespace stagekit {

/// Shelves of cells, stacked from the top. A shelf without cells is free, and free neighbours merge,
/// so that the space of a screen's pictures goes whole to the next screen's.
class Page {
public:
    explicit Page(std::unique_ptr<Bitmap> bitmap) : bitmap_(std::move(bitmap)) {}

    Bitmap& bitmap() const { return *bitmap_; }
    bool isEmpty() const { return shelves_.size() == 1 && shelves_.front().slots.empty(); }

    /// On a shelf that pictures of about the same height already use.
    std::optional<Cell> takeBeside(int width, int height) {
        for (Shelf& shelf : shelves_) {
            if (!shelf.slots.empty() && fitsSnugly(shelf.height, height)) {
                if (const auto column = shelf.take(width)) return Cell{*column, shelf.row, width, height};
            }
        }
        return std::nullopt;
    }

    /// On any shelf that is tall enough, which wastes the height that the picture leaves free.
    std::optional<Cell> takeAnywhere(int width, int height) {
        for (Shelf& shelf : shelves_) {
            if (!shelf.slots.empty() && shelf.height >= height) {
                if (const auto column = shelf.take(width)) return Cell{*column, shelf.row, width, height};
            }
        }
        return std::nullopt;
    }

    /// On a new shelf, cut from the first free one that is tall enough.
    std::optional<Cell> takeNewShelf(int width, int height) {
        const auto free = std::ranges::find_if(
            shelves_, [height](const Shelf& shelf) { return shelf.slots.empty() && shelf.height >= height; });
        if (free == shelves_.end()) return std::nullopt;
        const auto index = static_cast<std::size_t>(free - shelves_.begin());
        if (const int rest = free->height - roundedUp(height); rest > 0) {
            free->height -= rest;
            const Shelf above{free->row + free->height, rest, {}};
            shelves_.insert(std::next(free), above);
        }
        Shelf& shelf = shelves_[index];
        return Cell{*shelf.take(width), shelf.row, width, height};
    }

    void give(const Cell& cell) {
        const auto shelf = std::ranges::find(shelves_, cell.row, &Shelf::row);
        shelf->give(cell.column);
        if (!shelf->slots.empty()) return;
        const auto next = std::next(shelf);
        if (next != shelves_.end() && next->slots.empty())
            shelf->height += next->height, shelves_.erase(next);
        if (shelf != shelves_.begin() && std::prev(shelf)->slots.empty()) {
            std::prev(shelf)->height += shelf->height;
            shelves_.erase(shelf);
        }
    }

private:
    struct Slot {
        int column;
        int width;
        bool isFree;
    };

    struct Shelf {
        int row;
        int height;
        std::vector<Slot> slots;  // left to right, up to the shelf's used end

        std::optional<int> take(int width) {
            const auto slot = std::ranges::find_if(
                slots, [width](const Slot& slot) { return slot.isFree && slot.width >= width; });
            if (slot != slots.end()) {
                const int column = slot->column;
                const Slot rest{column + width, slot->width - width, true};
                *slot = {column, width, false};
                if (rest.width > 0) slots.insert(std::next(slot), rest);
                return column;
            }
            const int end = slots.empty() ? 0 : slots.back().column + slots.back().width;
            if (end + width > Pages::kPageSide) return std::nullopt;
            slots.push_back({end, width, false});
            return end;
        }

        void give(int column) {
            auto slot = std::ranges::find(slots, column, &Slot::column);
            slot->isFree = true;
            if (const auto next = std::next(slot); next != slots.end() && next->isFree) {
                slot->width += next->width;
                slots.erase(next);
            }
            if (slot != slots.begin() && std::prev(slot)->isFree) {
                std::prev(slot)->width += slot->width;
                slot = std::prev(slots.erase(slot));
            }
            if (std::next(slot) == slots.end()) slots.pop_back();
        }
    };

    // Heights are rounded so that pictures of nearly one height share a shelf.
    static int roundedUp(int height) { return (height + 7) / 8 * 8; }
    static bool fitsSnugly(int shelfHeight, int height) {
        return height <= shelfHeight && shelfHeight <= roundedUp(height + height / 4);
    }

    std::unique_ptr<Bitmap> bitmap_;
    std::vector<Shelf> shelves_{Shelf{0, Pages::kPageSide, {}}};
};

namespace {

/// The picture with its outermost pixels repeated `gutter` times all round.
Image framed(const Image& image, int gutter) {
    Image frame(image.width + 2 * gutter, image.height + 2 * gutter);
    for (int row = 0; row < frame.height; ++row) {
        const int from = std::clamp(row - gutter, 0, image.height - 1);
        Pixel* line = &frame.pixels[static_cast<std::size_t>(row) * frame.width];
        std::copy_n(&image.at(0, from), image.width, line + gutter);
        std::fill_n(line, gutter, image.at(0, from));
        std::fill_n(line + gutter + image.width, gutter, image.at(image.width - 1, from));
    }
    return frame;
}

}  // namespace

BitmapPart::BitmapPart(std::shared_ptr<Page> page, const Cell& cell, const Rect& area)
    : page_(std::move(page)), cell_(cell), area_(area) {}

BitmapPart::~BitmapPart() {
    if (page_) page_->give(cell_);
}

Bitmap* BitmapPart::bitmap() const {
    return page_ ? &page_->bitmap() : whole_.get();
}

void BitmapPart::swap(BitmapPart& other) noexcept {
    std::swap(whole_, other.whole_);
    std::swap(page_, other.page_);
    std::swap(cell_, other.cell_);
    std::swap(area_, other.area_);
}

// Pictures of one size are often frames of one sprite, which take turns anywhere among each other, so a
// picture goes beside others of its height before it opens a shelf.
BitmapPart Pages::place(Canvas& canvas, const Image& image) {
    BitmapPart part = reserve(canvas, image.width, image.height);
    fill(canvas, part, image);
    return part;
}

BitmapPart Pages::reserve(Canvas& canvas, int width, int height) {
    if (width > kLargestShared || height > kLargestShared) return {};
    const int framedWidth = width + 2 * kGutter;
    const int framedHeight = height + 2 * kGutter;
    const auto inCell = [](const std::shared_ptr<Page>& page, const Cell& cell) {
        constexpr auto kSide = static_cast<float>(kPageSide);
        const Rect area{static_cast<float>(cell.column + kGutter) / kSide,
                        static_cast<float>(cell.row + kGutter) / kSide,
                        static_cast<float>(cell.width - 2 * kGutter) / kSide,
                        static_cast<float>(cell.height - 2 * kGutter) / kSide};
        return BitmapPart(page, cell, area);
    };
    for (const auto take : {&Page::takeBeside, &Page::takeNewShelf, &Page::takeAnywhere}) {
        for (const std::shared_ptr<Page>& page : pages_) {
            if (const auto cell = (*page.*take)(framedWidth, framedHeight)) return inCell(page, *cell);
        }
    }
    std::unique_ptr<Bitmap> blank = canvas.makeBlank(kPageSide, kPageSide);
    if (!blank) return {};
    const auto& page = pages_.emplace_back(std::make_shared<Page>(std::move(blank)));
    return inCell(page, *page->takeNewShelf(framedWidth, framedHeight));
}

void Pages::fill(Canvas& canvas, BitmapPart& part, const Image& image) {
    if (!part.page_) {
        part = BitmapPart(canvas.upload(image));
        return;
    }
    canvas.update(part.page_->bitmap(), part.cell_.column, part.cell_.row, framed(image, kGutter));
}

void Pages::dropEmpty() {
    std::erase_if(pages_, [](const auto& page) { return page->isEmpty() && page.use_count() == 1; });
}

}  // namespace stagekit
