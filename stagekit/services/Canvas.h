// All that the stage needs of a window and a graphics card.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/Geometry.h"
#include "services/Image.h"

namespace stagekit {

/// Bits per channel that the application asks of its window.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

enum class BlendFactor { Zero, One, OneMinusSourceAlpha, OneMinusDestinationAlpha };

/// A drawn pixel becomes `source` × the picture's pixel + `destination` × the pixel that was there.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    /// Whether a transparent pixel of the picture changes nothing, and so need not be drawn.
    constexpr bool ignoresTransparentPixels() const {
        return destination == BlendFactor::One || destination == BlendFactor::OneMinusSourceAlpha;
    }
    constexpr bool onlyErases() const { return source == BlendFactor::Zero; }
    /// Whether the picture's pixels play no part at all, so that a plain shape does the same for less.
    constexpr bool ignoresPicture() const {
        return onlyErases() && destination != BlendFactor::OneMinusSourceAlpha;
    }
    constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kPaintOver{};
inline constexpr Blend kReplace{BlendFactor::One, BlendFactor::Zero};
/// A brush with this blend wipes out the cover where its own picture is opaque.
inline constexpr Blend kEraseUnderPicture{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};
/// A brush with this blend wipes out the opaque pixels under its whole rectangle, and thins the others.
inline constexpr Blend kEraseUnderRectangle{BlendFactor::Zero, BlendFactor::OneMinusDestinationAlpha};
/// Every blend that anything is drawn with. A renderer meets each of them before any screen needs it.
inline constexpr std::array kBlends{kPaintOver, kReplace, kEraseUnderPicture, kEraseUnderRectangle};

/// A corner of a triangle. Both points count from the top left: `position` in pixels, `source` in
/// fractions of the bitmap.
struct Vertex {
    Vec2 position;
    Pixel tint;
    Vec2 source;
};

/// Pixels that the canvas keeps for drawing. None may outlive its canvas.
class Bitmap {
public:
    virtual ~Bitmap() = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    /// The window's size in pixels.
    virtual Size size() const = 0;
    /// The part of the window that shows the stage, in pixels from its top left: the largest box of the
    /// shape that the window was made for. Drawing into the window lands in it, counted from its top
    /// left corner, while clearing and reading take the whole window.
    virtual Rect frame() const = 0;

    /// Both give null when the graphics card refuses.
    virtual std::unique_ptr<Bitmap> upload(const Image& image) = 0;
    virtual std::unique_ptr<Bitmap> makeTarget(int width, int height) = 0;
    /// A bitmap for `update` to fill. What it holds until then is undefined.
    virtual std::unique_ptr<Bitmap> makeBlank(int width, int height) = 0;
    /// Overwrites part of a bitmap from `upload` or `makeBlank`, from `column` and `row` counted from its
    /// top left.
    virtual void update(Bitmap& bitmap, int column, int row, const Image& image) = 0;

    /// Chooses what `clear`, `draw` and `read` work on: a bitmap from `makeTarget`, or null for the window.
    virtual void aimAt(Bitmap* target) = 0;
    virtual void clear(Pixel fill) = 0;
    /// Draws triangles, in their plain tint when there is no bitmap.
    virtual void draw(Bitmap* bitmap, Blend blend, std::span<const Vertex> vertices,
                      std::span<const int> corners) = 0;
    /// The same, drawing only the pixels that lie inside `within`, a box of whole pixels. What it lets
    /// through is what the same triangles draw without it, though a software renderer may round the odd
    /// pixel a shade the other way.
    virtual void draw(Bitmap* bitmap, Blend blend, std::span<const Vertex> vertices,
                      std::span<const int> corners, const Rect& within) = 0;
    virtual Image read() = 0;

    /// Lets the graphics card start on everything asked for so far, and returns at once. A software
    /// renderer draws nothing until it is told to or the frame ends, so the first of a frame can then be
    /// drawn while the rest is still being worked out.
    virtual void startDrawing() = 0;
    /// Waits until everything asked for so far is really drawn.
    virtual void finish() = 0;
    /// Shows what was drawn into the window.
    virtual void present() = 0;

    /// An empty image when the file is no picture.
    virtual Image decode(const std::filesystem::path& file) = 0;
    /// The size that a PNG file's header gives, without decoding it. An empty size when the bytes are no
    /// whole PNG file.
    virtual Size measurePng(std::string_view png) = 0;
    /// Decodes a PNG file's bytes; an empty image when they are no picture. Unlike all else here, it may
    /// be called from any thread, and from several at once.
    virtual Image decodePng(std::string_view png) = 0;
    /// Frees what decoding kept for the calling thread, which is about to end. Never on the game's thread.
    virtual void releaseThread() = 0;
    /// The bytes of a PNG file without an alpha channel; none on failure.
    virtual std::string encode(const Image& image) = 0;
    /// The text in white; an empty image when the file is no font.
    virtual Image letter(const std::string& text, const std::filesystem::path& font, float size) = 0;
    /// The file of an installed font, or of the nearest one.
    virtual std::filesystem::path systemFont(const std::string& family) = 0;
};

}  // namespace stagekit
