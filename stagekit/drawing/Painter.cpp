#include "drawing/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/Outline.h"
#include "drawing/Polygons.h"

namespace stagekit {
namespace {

/// A batch of at least twice this many triangles is handed over in parts of at least this many. Ten
/// thousand bubbles drew fastest in three parts; each start costs the driver a round of its own.
constexpr std::size_t kTrianglesPerPart = 3000;
/// A picture's first batch is taken for its backdrop when it covers at least this share of the picture.
constexpr float kBackdropShare = 0.5f;

/// From a point of a picture, in fractions of it from its bottom left, to the same point of the bitmap
/// that holds the picture in `area`. Nothing outside the picture is ever read.
Vec2 inBitmap(const Rect& area, Vec2 point) {
    return {area.x + std::clamp(point.x, 0.0f, 1.0f) * area.width,
            area.y + (1 - std::clamp(point.y, 0.0f, 1.0f)) * area.height};
}

/// From fractions of a picture to the space of its placement.
Transform stretchedOver(const Transform& placement, Size size) {
    return placement * Transform{.xAxis = {size.width, 0}, .yAxis = {0, size.height}, .origin = {}};
}

}  // namespace

Painter::Painter(Canvas& canvas, Size area, Size pixels)
    : canvas_(canvas),
      area_(Rect::of(area)),
      pixels_(pixels),
      pixelsPerUnit_{pixels.width / area.width, pixels.height / area.height},
      overdraw_(pixels) {}

void Painter::drawPicture(const Texture& texture, const Transform& placement, Size size, Pixel tint,
                          Blend blend, const Rect& part) {
    if (!texture.bitmap() || (tint == Pixel{} && blend.ignoresTransparentPixels())) return;
    const bool hidesAllBehind = blend == kPaintOver && texture.isOpaque() && tint.alpha == kOpaque;
    const Blend drawn = hidesAllBehind ? kReplace : blend;
    const std::uint64_t items = overdraw_.itemsAdded();
    // Only what paints keeps to its outline. An eraser wears away its whole box, as it always has.
    if (part == kWholePicture && !texture.outline().empty() && blend.ignoresTransparentPixels() &&
        !blend.onlyErases()) {
        drawOutline(texture, placement, size, tint, drawn);
    } else {
        const Rect needed = blend.ignoresTransparentPixels() ? part.clippedTo(texture.ink()) : part;
        drawBitmap(*texture.bitmap(), texture.area(), placement, size, tint, drawn, needed);
    }
    if (overdraw_.itemsAdded() != items) describeLast(texture, placement, size, tint, blend, part);
    if (bitmap_ == texture.bitmap() && (textures_.empty() || textures_.back().get() != &texture)) {
        textures_.emplace_back(&texture);
    }
}

// Where the picture is opaque and its tint too, painting over leaves nothing of what was there.
void Painter::describeLast(const Texture& texture, const Transform& placement, Size size, Pixel tint,
                           Blend blend, const Rect& part) {
    if (!blend.ignoresTransparentPixels()) return;
    const bool hides = (blend == kPaintOver || blend == kReplace) && tint.alpha == kOpaque;
    const Transform toPixels{.xAxis = {pixelsPerUnit_.x, 0},
                             .yAxis = {0, -pixelsPerUnit_.y},
                             .origin = {0, area_.height * pixelsPerUnit_.y}};
    overdraw_.paintsLast(texture, part, toPixels * stretchedOver(placement, size), hides);
}

void Painter::drawBitmap(Bitmap& bitmap, const Rect& area, const Transform& placement, Size size, Pixel tint,
                         Blend blend, const Rect& part) {
    if (tint == Pixel{} && blend.ignoresTransparentPixels()) return;
    const Transform stretched = stretchedOver(placement, size);
    const Quad inPicture = Transform{}.apply(part);
    std::array<Corner, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {stretched.apply(inPicture[i]), inBitmap(area, inPicture[i]), tint};
    }
    add(&bitmap, blend, corners);
}

void Painter::drawOutline(const Texture& texture, const Transform& placement, Size size, Pixel tint,
                          Blend blend) {
    const Transform stretched = stretchedOver(placement, size);
    const std::vector<Vec2>& outline = texture.outline();
    std::array<Corner, kMostOutlineCorners> corners;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        corners[i] = {stretched.apply(outline[i]), inBitmap(texture.area(), outline[i]), tint};
    }
    add(texture.bitmap(), blend, std::span(corners).first(outline.size()));
}

// The picture is kept in a bitmap as large as the canvas, at the same place, so that each pixel of it
// falls on the centre of a pixel of the canvas and is drawn as it is.
bool Painter::drawFlat(const Image& picture, Vec2 corner) {
    if (picture.isEmpty()) return true;
    const auto width = static_cast<int>(std::ceil(pixels_.width));
    const auto height = static_cast<int>(std::ceil(pixels_.height));
    if (!flat_) flat_ = canvas_.makeBlank(width, height);
    if (!flat_) return false;
    // A batch that the bitmap's last picture is in is handed over before the bitmap changes.
    flush();
    canvas_.update(*flat_, static_cast<int>(corner.x), static_cast<int>(corner.y), picture);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const float right = corner.x + static_cast<float>(picture.width);
    const float bottom = corner.y + static_cast<float>(picture.height);
    const auto unit = [&](float x, float y) {
        return Vec2{x / pixelsPerUnit_.x, area_.height - y / pixelsPerUnit_.y};
    };
    const Pixel white{255, 255, 255, 255};
    const std::array<Corner, 4> corners{{{unit(corner.x, bottom), {corner.x / w, bottom / h}, white},
                                         {unit(right, bottom), {right / w, bottom / h}, white},
                                         {unit(right, corner.y), {right / w, corner.y / h}, white},
                                         {unit(corner.x, corner.y), {corner.x / w, corner.y / h}, white}}};
    add(flat_.get(), kPaintOver, corners);
    return true;
}

void Painter::fill(const Quad& corners, const std::array<Pixel, 4>& colors) {
    std::array<Corner, 4> filled;
    for (std::size_t i = 0; i < filled.size(); ++i) filled[i] = {corners[i], {}, colors[i]};
    add(nullptr, kPaintOver, filled);
}

void Painter::add(Bitmap* bitmap, Blend blend, std::span<const Corner> corners) {
    if (corners.size() < 3) return;
    Vec2 low = corners.front().at;
    Vec2 high = low;
    for (const Corner& corner : corners) {
        low = {std::min(low.x, corner.at.x), std::min(low.y, corner.at.y)};
        high = {std::max(high.x, corner.at.x), std::max(high.y, corner.at.y)};
    }
    const Rect covered = Rect{low.x, low.y, high.x - low.x, high.y - low.y}.clippedTo(area_);
    if (covered.isEmpty()) return;
    if (!blend.onlyErases()) inked_ = inked_.unitedWith(covered);

    if (blend.ignoresPicture()) bitmap = nullptr;
    if (bitmap != bitmap_ || blend != blend_) flush();
    if (std::exchange(isPileExpected_, false)) overdraw_.expectPile();
    bitmap_ = bitmap;
    blend_ = blend;
    batch_ = batch_.unitedWith(covered);

    // Filled through a pointer of its own, so that the painter's members are not read again for each.
    const std::size_t first = vertices_.size();
    vertices_.resize(first + corners.size());
    Vertex* vertex = vertices_.data() + first;
    const Vec2 perUnit = pixelsPerUnit_;
    const float height = area_.height;
    for (const Corner& corner : corners) {
        const Vec2 at{corner.at.x * perUnit.x, (height - corner.at.y) * perUnit.y};
        *vertex++ = {at, corner.tint, corner.source};
    }
    addStrip(static_cast<int>(first), static_cast<int>(corners.size()), corners_);
    // Pixels count down from the top, so the highest corner gives the box's first row.
    const Vec2 firstPixel = toPixel({low.x, high.y});
    const Vec2 lastPixel = toPixel({high.x, low.y});
    const Rect inPixels{firstPixel.x, firstPixel.y, lastPixel.x - firstPixel.x, lastPixel.y - firstPixel.y};
    overdraw_.addItem(inPixels, vertices_.size(), corners_.size());
}

// Nothing of this frame is held on to: its pictures and bitmaps may be gone by the next.
void Painter::finish() {
    flush();
    bitmap_ = nullptr;
    inked_ = {};
    hasDrawnBatch_ = false;
    hasUnstarted_ = false;
    isPileExpected_ = false;
}

void Painter::flush() {
    // What came before a pile may be drawn while the pile is searched.
    if (overdraw_.willSearch(vertices_, corners_)) startDrawing();
    overdraw_.dropHidden(vertices_, corners_, runs_);
    if (!vertices_.empty()) {
        drawInParts();
        hasUnstarted_ = true;
        // The backdrop can be filled while the rest is worked out.
        const bool isBackdrop = batch_.width * batch_.height >= kBackdropShare * area_.width * area_.height;
        if (!hasDrawnBatch_ && isBackdrop) startDrawing();
        hasDrawnBatch_ = true;
    }
    vertices_.clear();
    corners_.clear();
    textures_.clear();
    batch_ = {};
}

// Without a graphics card the driver takes in a batch's triangles on this thread before its own threads
// draw them, so they draw each part of a large batch while it takes in the next.
void Painter::drawInParts() {
    if (!runs_.empty()) return drawRuns();
    const std::size_t triangles = corners_.size() / 3;
    const std::size_t parts = std::max<std::size_t>(1, triangles / kTrianglesPerPart);
    const std::size_t cornersPerPart = triangles / parts * 3;
    for (std::size_t part = 0; part < parts; ++part) {
        const std::size_t first = part * cornersPerPart;
        const std::size_t count = part + 1 == parts ? corners_.size() - first : cornersPerPart;
        if (part > 0) canvas_.startDrawing();
        canvas_.draw(bitmap_, blend_, vertices_, std::span(corners_).subspan(first, count));
    }
}

// As in parts, the canvas starts on what it was given each time that it has been given a part's worth.
void Painter::drawRuns() {
    std::size_t trianglesSinceStart = 0;
    for (const ClippedRun& run : runs_) {
        if (trianglesSinceStart >= kTrianglesPerPart) {
            canvas_.startDrawing();
            trianglesSinceStart = 0;
        }
        const auto corners = std::span(corners_).subspan(run.firstCorner, run.endCorner - run.firstCorner);
        trianglesSinceStart += corners.size() / 3;
        canvas_.draw(bitmap_, blend_, vertices_, corners, run.within);
    }
    runs_.clear();
}

void Painter::startDrawing() {
    if (std::exchange(hasUnstarted_, false)) canvas_.startDrawing();
}

}  // namespace stagekit
