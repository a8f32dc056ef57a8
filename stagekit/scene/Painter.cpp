/*
 * Walks a tree of nodes, lets them draw in order, and gathers what they draw as quads into a batch
 * that shares one bitmap and one blend. A quad with another bitmap or blend first flushes the
 * pending batch to the canvas. Each quad is also reported to the overdraw search, which may thin
 * the batch just before it is drawn. The end of a paint does not flush, so the last batch waits in
 * the vertex and corner lists until something does.
 */
#include "scene/Painter.h"

#include <algorithm>

namespace stagekit {

Painter::Painter(Canvas& canvas, Size area, Size pixels)
    : canvas_(canvas),
      area_(Rect::of(area)),
      pixelsPerUnit_{pixels.width / area.width, pixels.height / area.height},
      overdraw_(pixels) {}

void Painter::paint(const Node& node) {
    queue_.clear();
    collect(node, {});
    const auto globalZ = [](const Placed& placed) { return placed.node->globalZOrder(); };
    // The sort is stable, so nodes with equal global order keep their tree order.
    if (!std::ranges::is_sorted(queue_, {}, globalZ)) std::ranges::stable_sort(queue_, {}, globalZ);
    for (const Placed& placed : queue_) placed.node->draw(*this, placed.placement);
}

void Painter::collect(const Node& node, const Transform& parent) {
    if (!node.isVisible()) return;
    const Transform placement = parent * node.toParent();
    const auto& children = node.children();
    auto child = children.begin();
    // Children must already be sorted by z-order: this loop stops at the first that is not
    // negative, and the rest go in front of the node itself.
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) collect(**child, placement);
    queue_.push_back({&node, placement});
    for (; child != children.end(); ++child) collect(**child, placement);
}

void Painter::drawPicture(const Texture& texture, const Transform& placement, Size size, Pixel tint,
                          Blend blend, const Rect& part) {
    if (!texture.bitmap()) return;
    const Rect needed = blend.ignoresTransparentPixels() ? part.clippedTo(texture.ink()) : part;
    // With an opaque picture and tint, painting over gives the same pixels as replacing, so the
    // cheaper blend is used.
    const bool hidesAllBehind = blend == kPaintOver && texture.isOpaque() && tint.alpha == kOpaque;
    // The bitmap may add no quad, for instance when it lies outside the area. Then the newest item
    // belongs to an earlier picture and must not be described as this one.
    const std::uint64_t items = overdraw_.itemsAdded();
    drawBitmap(*texture.bitmap(), placement, size, tint, hidesAllBehind ? kReplace : blend, needed);
    if (overdraw_.itemsAdded() != items) describeLast(texture, placement, size, tint, blend, part);
    // A stamp may be gone before its batch is drawn.
    if (bitmap_ == texture.bitmap()) texture_ = Ref<const Texture>(&texture);
}

// Where the picture is opaque and its tint too, painting over leaves nothing of what was there.
void Painter::describeLast(const Texture& texture, const Transform& placement, Size size, Pixel tint,
                           Blend blend, const Rect& part) {
    if (!blend.ignoresTransparentPixels()) return;
    const bool hides = (blend == kPaintOver || blend == kReplace) && tint.alpha == kOpaque;
    const Transform stretched{.xAxis = {size.width, 0}, .yAxis = {0, size.height}, .origin = {}};
    // Canvas rows count from the top. With a height of 100 and 2 pixels a unit, y = 100 lands on
    // row 0 and y = 0 on row 200.
    const Transform toPixels{.xAxis = {pixelsPerUnit_.x, 0},
                             .yAxis = {0, -pixelsPerUnit_.y},
                             .origin = {0, area_.height * pixelsPerUnit_.y}};
    overdraw_.paintsLast(texture, part, toPixels * placement * stretched, hides);
}

void Painter::drawBitmap(Bitmap& bitmap, const Transform& placement, Size size, Pixel tint, Blend blend,
                         const Rect& part) {
    if (tint == Pixel{} && blend.ignoresTransparentPixels()) return;
    const Transform stretched{.xAxis = {size.width, 0}, .yAxis = {0, size.height}, .origin = {}};
    // Maps y to 1 - y, so a part from 0 to 0.25 reads the bitmap from 1 to 0.75.
    const Transform fromTheTop{.yAxis = {0, -1}, .origin = {0, 1}};
    add(&bitmap, blend, (placement * stretched).apply(part), fromTheTop.apply(part),
        {tint, tint, tint, tint});
}

void Painter::fill(const Quad& corners, const std::array<Pixel, 4>& colors) {
    add(nullptr, kPaintOver, corners, {}, colors);
}

void Painter::add(Bitmap* bitmap, Blend blend, const Quad& corners, const Quad& source,
                  const std::array<Pixel, 4>& tints) {
    const Rect covered = boundsOf(corners).clippedTo(area_);
    if (covered.isEmpty()) return;
    if (!blend.onlyErases()) inked_ = inked_.unitedWith(covered);

    // Comes before the comparison, so that pictures under such a blend share a batch whatever
    // their bitmaps.
    if (blend.ignoresPicture()) bitmap = nullptr;
    // The flush draws with the old bitmap and blend, so it must run before they are replaced.
    if (bitmap != bitmap_ || blend != blend_) flush();
    bitmap_ = bitmap;
    blend_ = blend;

    const int first = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 pixel{corners[i].x * pixelsPerUnit_.x, (area_.height - corners[i].y) * pixelsPerUnit_.y};
        const Vec2 inside{std::clamp(source[i].x, 0.0f, 1.0f), std::clamp(source[i].y, 0.0f, 1.0f)};
        vertices_.push_back({pixel, tints[i], inside});
    }
    // Two triangles share the diagonal from 0 to 2. The second quad of a batch gets 4, 5, 6 and 4,
    // 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) corners_.push_back(first + corner);
    overdraw_.addItem(vertices_, corners_);
}

void Painter::flush() {
    overdraw_.dropHidden(vertices_, corners_);
    if (!vertices_.empty()) canvas_.draw(bitmap_, blend_, vertices_, corners_);
    vertices_.clear();
    corners_.clear();
}

}  // namespace stagekit
