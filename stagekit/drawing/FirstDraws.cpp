#include "drawing/FirstDraws.h"

namespace stagekit {
namespace {

/// Sides that are powers of two or not, along each axis: pages are, most pictures are not, and a few
/// are along one side only.
constexpr std::array<std::array<int, 2>, 4> kPictureSides{{{4, 4}, {3, 3}, {4, 3}, {3, 4}}};
constexpr int kTargetSide = 3;
/// Into a bitmap or the window, from no picture or from one of the pictures, with each blend.
constexpr int kKinds = 2 * (1 + static_cast<int>(kPictureSides.size())) * static_cast<int>(kBlends.size());

struct Kind {
    bool isIntoWindow = false;
    /// 0 for none, else one more than the index of the picture.
    int picture = 0;
    Blend blend;
};

Kind kindAt(int index) {
    const int blends = static_cast<int>(kBlends.size());
    const int sources = 1 + static_cast<int>(kPictureSides.size());
    return {.isIntoWindow = index / blends / sources == 1,
            .picture = index / blends % sources,
            .blend = kBlends[index % blends]};
}

void drawQuad(Canvas& canvas, Bitmap* bitmap, Blend blend) {
    constexpr Pixel kTint = Pixel::of({255, 255, 255});
    constexpr std::array kCorners{Vertex{{0, 0}, kTint, {0, 0}}, Vertex{{2, 0}, kTint, {1, 0}},
                                  Vertex{{2, 2}, kTint, {1, 1}}, Vertex{{0, 2}, kTint, {0, 1}}};
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    canvas.draw(bitmap, blend, kCorners, kTriangles);
}

}  // namespace

bool FirstDraws::isOver() const {
    return next_ == kKinds;
}

void FirstDraws::drawNext(Canvas& canvas) {
    if (next_ == 0) makeBitmaps(canvas);
    // The painter draws an erasing under a plain shape without its picture, so that kind never comes.
    while (next_ < kKinds && kindAt(next_).picture > 0 && kindAt(next_).blend.ignoresPicture()) ++next_;
    if (isOver()) return freeBitmaps();
    const Kind kind = kindAt(next_++);
    Bitmap* picture = kind.picture > 0 ? pictures_[kind.picture - 1].get() : nullptr;
    // A graphics card that refuses bitmaps this small draws nothing else either.
    if (!target_ || (kind.picture > 0 && !picture)) return;
    canvas.aimAt(kind.isIntoWindow ? nullptr : target_.get());
    drawQuad(canvas, picture, kind.blend);
}

void FirstDraws::makeBitmaps(Canvas& canvas) {
    target_ = canvas.makeTarget(kTargetSide, kTargetSide);
    static_assert(kPictureSides.size() == kPictures);
    for (std::size_t i = 0; i < kPictureSides.size(); ++i) {
        const auto [width, height] = kPictureSides[i];
        pictures_[i] = canvas.upload(Image(width, height));
    }
}

void FirstDraws::freeBitmaps() {
    target_ = nullptr;
    for (std::unique_ptr<Bitmap>& picture : pictures_) picture = nullptr;
}

}  // namespace stagekit
