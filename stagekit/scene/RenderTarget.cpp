/*
 * Keeps a bitmap that is drawn into on demand and shown as a node, with inked_ recording which
 * part of it holds anything. The bitmap comes from the texture cache at the first drawing and goes
 * back there in the destructor. inked_ grows only after a bitmap was obtained, so a target that is
 * not empty has one, and read and draw rely on that.
 */
#include "scene/RenderTarget.h"

#include "core/Log.h"
#include "scene/Stage.h"

namespace stagekit {

RenderTarget::RenderTarget(int width, int height)
    : RenderTarget(Size{static_cast<float>(width), static_cast<float>(height)},
                   Size{static_cast<float>(width), static_cast<float>(height)}) {}

RenderTarget::RenderTarget(Size size, Size pixels) : cache_(stage().textures()), pixels_(pixels) {
    setSize(size);
    setAnchor({0.5f, 0.5f});
}

RenderTarget::~RenderTarget() {
    cache_.returnTarget(pixels_, std::move(bitmap_));
}

void RenderTarget::drawInto(const std::function<void(Painter&)>& drawing) {
    Canvas& canvas = stage().canvas();
    // When no bitmap can be had, the callback does not run and the target stays empty.
    if (!bitmap_) bitmap_ = cache_.takeTarget(pixels_);
    if (!bitmap_) return;

    canvas.aimAt(bitmap_.get());
    // An empty target may still have old pixels in its bitmap, since clear() only resets inked_.
    // They are wiped here, before new ink joins them.
    if (isEmpty()) canvas.clear({});
    {
        Painter painter(canvas, size(), pixels_);
        drawing(painter);
        inked_ = inked_.unitedWith(painter.inked());
    }
    canvas.aimAt(nullptr);
}

void RenderTarget::bake(std::initializer_list<const Node*> nodes) {
    drawInto([nodes](Painter& painter) {
        for (const Node* node : nodes) node->paint(painter);
    });
}

Image RenderTarget::read() const {
    // Nothing may have been drawn yet, so this answers without touching bitmap_, which can be
    // null.
    if (isEmpty()) return {static_cast<int>(pixels_.width), static_cast<int>(pixels_.height)};
    Canvas& canvas = stage().canvas();
    canvas.aimAt(bitmap_.get());
    Image image = canvas.read();
    canvas.aimAt(nullptr);
    return image;
}

bool RenderTarget::save(const std::filesystem::path& file) const {
    const std::string png = stage().canvas().encode(read());
    const std::error_code error = png.empty() ? make_error_code(std::errc::io_error) : replaceFile(file, png);
    if (error) logWarning("cannot save the picture %s: %s", file.c_str(), error.message().c_str());
    return !error;
}

void RenderTarget::draw(Painter& painter, const Transform& placement) const {
    if (isEmpty()) return;
    // One pixel more all round, because smoothing spreads the edge.
    const auto [width, height] = size();
    // The part is a fraction of the target: ink from x 10 with width 20, in a target 100 units
    // wide, gives x 0.09 and width 0.22.
    const Rect part{(inked_.x - 1) / width, (inked_.y - 1) / height, (inked_.width + 2) / width,
                    (inked_.height + 2) / height};
    painter.drawBitmap(*bitmap_, kWholePicture, placement, size(), Pixel::of(color(), opacity()), kPaintOver,
                       part.clippedTo(kWholePicture));
}

}  // namespace stagekit
