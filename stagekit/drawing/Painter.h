#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "drawing/Overdraw.h"
#include "drawing/Texture.h"

namespace stagekit {

/// The whole of a picture, as a part of itself.
inline constexpr Rect kWholePicture{0, 0, 1, 1};

/// Turns pictures and quads into triangles and hands them to the canvas in as few batches as their order
/// allows. Without a graphics card a frame costs what it covers, so it draws nothing that cannot show.
class Painter {
public:
    /// Paints a space of `area` design units onto the `pixels` that the canvas is aimed at.
    Painter(Canvas& canvas, Size area, Size pixels);
    ~Painter() { flush(); }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Hands all that was painted to the canvas and starts a new picture, keeping the painter's room
    /// for the next, so that a frame costs no memory of its own.
    void finish();
    /// Whether it paints a space of `area` design units onto the `pixels` of `canvas`.
    bool paintsOnto(const Canvas& canvas, Size area, Size pixels) const {
        return &canvas == &canvas_ && area == area_.size() && pixels == pixels_;
    }

    /// Draws `part` of a texture that is stretched over `size` in the space of `placement`.
    void drawPicture(const Texture& texture, const Transform& placement, Size size, Pixel tint,
                     Blend blend = kPaintOver, const Rect& part = kWholePicture);
    /// The same for a picture that lies in `area` of a bitmap, in fractions of the bitmap from its top left.
    void drawBitmap(Bitmap& bitmap, const Rect& area, const Transform& placement, Size size, Pixel tint,
                    Blend blend, const Rect& part);
    /// Fills a quad with a plain colour for each corner.
    void fill(const Quad& corners, const std::array<Pixel, 4>& colors);
    /// What is drawn next, to the end of its batch, is a pile however thin it lies, like foam: what newer
    /// pictures of it hide is left out.
    void expectPile() { isPileExpected_ = true; }

    /// Paints a picture of premultiplied pixels over the canvas pixel for pixel, its top left pixel on the
    /// canvas's pixel `corner`, which counts from the top left in whole pixels. False when the canvas has
    /// no room for it.
    bool drawFlat(const Image& picture, Vec2 corner);
    /// From design units to the canvas's pixels, counted from its top left.
    Transform pixelSpace() const {
        return {.xAxis = {pixelsPerUnit_.x, 0},
                .yAxis = {0, -pixelsPerUnit_.y},
                .origin = {0, area_.height * pixelsPerUnit_.y}};
    }
    /// The size of the canvas, in pixels.
    Size pixels() const { return pixels_; }
    /// How many pixels one design unit covers along each axis.
    Vec2 pixelsPerUnit() const { return pixelsPerUnit_; }
    /// The box around all that was added to the picture. Erasing adds nothing.
    const Rect& inked() const { return inked_; }

private:
    struct Corner {
        Vec2 at;
        Vec2 source;  // in fractions of the bitmap, from its top left
        Pixel tint;
    };

    void drawOutline(const Texture& texture, const Transform& placement, Size size, Pixel tint, Blend blend);
    void describeLast(const Texture& texture, const Transform& placement, Size size, Pixel tint, Blend blend,
                      const Rect& part);
    /// From design units to the canvas's pixels, which count from the top left.
    Vec2 toPixel(Vec2 at) const {
        return {at.x * pixelsPerUnit_.x, (area_.height - at.y) * pixelsPerUnit_.y};
    }
    /// Adds a convex polygon.
    void add(Bitmap* bitmap, Blend blend, std::span<const Corner> corners);
    void flush();
    /// Hands the batch to the canvas.
    void drawInParts();
    /// Hands a batch that came out of its search in runs to the canvas, a run at a time.
    void drawRuns();
    /// Lets the canvas start on the batches that it was given since it last did.
    void startDrawing();

    Canvas& canvas_;
    Rect area_;
    Size pixels_;
    Vec2 pixelsPerUnit_;
    Rect inked_;
    // Whether this picture has handed the canvas a batch yet, and whether it has one that waits.
    bool hasDrawnBatch_ = false;
    bool hasUnstarted_ = false;
    bool isPileExpected_ = false;

    // The batch that is being filled.
    Bitmap* bitmap_ = nullptr;
    // The box around it.
    Rect batch_;
    std::vector<Ref<const Texture>> textures_;  // a stamp may be gone before its batch is drawn
    Blend blend_;
    std::vector<Vertex> vertices_;
    std::vector<int> corners_;
    std::vector<ClippedRun> runs_;
    Overdraw overdraw_;
    // Where flat pictures are drawn from.
    std::unique_ptr<Bitmap> flat_;
};

}  // namespace stagekit
