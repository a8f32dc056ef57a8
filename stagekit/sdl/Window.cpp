/*
 * Draws the stage through SDL's renderer on top of OpenGL. Two factory functions set SDL's hints
 * first, because the video driver is chosen when video starts, and then build a `Window`, whose
 * constructor makes the window and after it the renderer. Pictures become textures wrapped in
 * bitmaps. `aimAt` picks the surface that clearing, drawing and reading then work on, and
 * `present` shows the window. The renderer's viewport is shared state: while the window is the
 * target it holds the frame, and whatever changes it has to put it back.
 */
#include "sdl/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "core/Letterbox.h"
#include "sdl/Images.h"
#include "sdl/Sdl.h"
#include "services/Files.h"

namespace stagekit::sdl {
namespace {

// `draw` hands the tints inside the vertices to SDL as `SDL_Color` through a cast. This checks the
// size only, so `Pixel` must also keep its bytes in the order red, green, blue, alpha.
static_assert(sizeof(Pixel) == sizeof(SDL_Color));

// SDL keeps only its latest error message, so call this straight after the call that failed.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

SDL_BlendFactor toSdl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return SDL_BLENDFACTOR_ZERO;
        case BlendFactor::One: return SDL_BLENDFACTOR_ONE;
        case BlendFactor::OneMinusSourceAlpha: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::OneMinusDestinationAlpha: return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    }
    return SDL_BLENDFACTOR_ONE;
}

// The same two factors serve colour and alpha. `kPaintOver` therefore expects colours already
// multiplied by their alpha: 128 at half cover over 200 gives about 128 + 100 = 228.
SDL_BlendMode toSdl(Blend blend) {
    if (blend == kReplace) return SDL_BLENDMODE_NONE;
    const SDL_BlendFactor source = toSdl(blend.source);
    const SDL_BlendFactor destination = toSdl(blend.destination);
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

// Destroying a renderer also frees its textures, so a bitmap that lived longer would free its
// texture a second time.
struct SdlBitmap final : Bitmap {
    explicit SdlBitmap(SDL_Texture* texture) : texture(texture) {}
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
};

// The cast is unchecked, so the bitmap must come from a canvas of this kind. Null stays null,
// which SDL takes as the window in `aimAt` and as no texture in `draw`.
SDL_Texture* textureOf(Bitmap* bitmap) {
    return bitmap ? static_cast<SdlBitmap*>(bitmap)->texture.get() : nullptr;
}

class Window final : public Canvas {
public:
    Window(const std::string& title, const ContextAttributes& attributes, Size size, Size shape,
           Uint32 windowFlags, Uint32 rendererFlags)
        : shape_(shape) {
        // SDL reads these attributes when it creates the window, so they must be set before that,
        // and after `video_` has started.
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
        // Erasers need blend functions that only the GL renderers have. Naming one switches batching off.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        // With batching, draw calls wait in SDL's own queue, which is why `startDrawing` and
        // `finish` flush the renderer before they turn to OpenGL.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(size.width), static_cast<int>(size.height),
                                       SDL_WINDOW_OPENGL | windowFlags));
        if (!window_) fail("cannot open an OpenGL window");
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE | rendererFlags));
        // Setting the blend also serves as a test: a renderer that cannot do composed blend modes
        // refuses here, at the start, and not in the middle of a frame.
        if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer(), toSdl(kPaintOver)) != 0) {
            fail("cannot draw with OpenGL");
        }
        // The lookup may give null, so both pointers are tested before each call.
        glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
        glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }

    void setIcon(const std::filesystem::path& file) {
        if (!isRegularFile(file)) return;
        if (const Surface icon{IMG_Load(file.c_str())}) SDL_SetWindowIcon(window_.get(), icon.get());
    }

    // Counts pixels, not the desktop's units: at a display scale of 2, a window of 800 by 600
    // units has 1600 by 1200 pixels.
    Size size() const override {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window_.get(), &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    Rect frame() const override { return Letterbox::fit(shape_, size()); }

    std::unique_ptr<Bitmap> upload(const Image& image) override {
        auto bitmap = makeBitmap(image.width, image.height, SDL_TEXTUREACCESS_STATIC);
        // The last argument is the length of a row in bytes, at 4 bytes a pixel with no padding:
        // 400 for an image 100 wide.
        if (bitmap) SDL_UpdateTexture(textureOf(bitmap.get()), nullptr, image.pixels.data(), image.width * 4);
        return bitmap;
    }

    std::unique_ptr<Bitmap> makeTarget(int width, int height) override {
        return makeBitmap(width, height, SDL_TEXTUREACCESS_TARGET);
    }

    std::unique_ptr<Bitmap> makeBlank(int width, int height) override {
        return makeBitmap(width, height, SDL_TEXTUREACCESS_STATIC);
    }

    void update(Bitmap& bitmap, int column, int row, const Image& image) override {
        const SDL_Rect area{column, row, image.width, image.height};
        SDL_UpdateTexture(textureOf(&bitmap), &area, image.pixels.data(), image.width * 4);
    }

    // A target's viewport is the whole target. The window's is its frame, which changes with its size.
    void aimAt(Bitmap* target) override {
        // The frame is worked out afresh here, so after a resize the next aim at the window picks
        // up the new one.
        SDL_SetRenderTarget(renderer(), textureOf(target));
        if (!target) showIn(frame());
    }

    void clear(Pixel fill) override {
        SDL_SetRenderDrawColor(renderer(), fill.red, fill.green, fill.blue, fill.alpha);
        SDL_RenderClear(renderer());
    }

    void draw(Bitmap* bitmap, Blend blend, std::span<const Vertex> vertices,
              std::span<const int> corners) override {
        // SDL takes the blend mode from the texture when there is one, and from the renderer when
        // there is none.
        if (bitmap) {
            SDL_SetTextureBlendMode(textureOf(bitmap), toSdl(blend));
        } else {
            SDL_SetRenderDrawBlendMode(renderer(), toSdl(blend));
        }
        // There must be at least one vertex. SDL reads position, tint and source out of the same
        // array, stepping a whole `Vertex` each time, and `corners` index into it: 0, 1, 2, 2, 1,
        // 3 make a rectangle of four vertices.
        const Vertex& first = vertices.front();
        SDL_RenderGeometryRaw(renderer(), textureOf(bitmap), &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.tint), sizeof(Vertex),
                              &first.source.x, sizeof(Vertex), static_cast<int>(vertices.size()),
                              corners.data(), static_cast<int>(corners.size()), sizeof(int));
    }

    void draw(Bitmap* bitmap, Blend blend, std::span<const Vertex> vertices, std::span<const int> corners,
              const Rect& within) override {
        // SDL counts the clip box from the viewport's corner, so in the window it moves with the
        // frame, as the vertices do. The clip is lifted afterwards, or it would cut later draws
        // too.
        const SDL_Rect box{static_cast<int>(within.x), static_cast<int>(within.y),
                           static_cast<int>(within.width), static_cast<int>(within.height)};
        SDL_RenderSetClipRect(renderer(), &box);
        draw(bitmap, blend, vertices, corners);
        SDL_RenderSetClipRect(renderer(), nullptr);
    }

    Image read() override {
        const bool isWindow = SDL_GetRenderTarget(renderer()) == nullptr;
        // Widens the viewport from the frame to the whole window, so that the bars are read too.
        // With a frame of 800 by 600 in a window of 1000 by 600, the image would otherwise be 800
        // wide. The frame is put back below.
        if (isWindow) SDL_RenderSetViewport(renderer(), nullptr);
        SDL_Rect whole{};
        SDL_RenderGetViewport(renderer(), &whole);
        Image image(whole.w, whole.h);
        SDL_RenderReadPixels(renderer(), &whole, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), whole.w * 4);
        if (isWindow) showIn(frame());
        return image;
    }

    void startDrawing() override {
        // Two queues are emptied in turn: SDL's into OpenGL, then OpenGL's towards the graphics
        // card.
        SDL_RenderFlush(renderer());
        if (glFlush_) glFlush_();
    }

    void finish() override {
        SDL_RenderFlush(renderer());
        if (glFinish_) glFinish_();
    }

    void present() override { SDL_RenderPresent(renderer()); }

    Image decode(const std::filesystem::path& file) override { return decodeImage(file); }
    // Without `sdl::` the name would find this method itself, which would call itself without end.
    Size measurePng(std::string_view png) override { return sdl::measurePng(png); }
    Image decodePng(std::string_view png) override { return sdl::decodePng(png); }
    // SDL keeps an error message for each thread that had one, and frees it by itself only for its own.
    void releaseThread() override { SDL_TLSCleanup(); }
    std::string encode(const Image& image) override { return encodePng(image); }
    Image letter(const std::string& text, const std::filesystem::path& font, float size) override {
        return letterText(text, font, size);
    }
    std::filesystem::path systemFont(const std::string& family) override { return findSystemFont(family); }

private:
    SDL_Renderer* renderer() const { return renderer_.get(); }

    void showIn(const Rect& frame) {
        const SDL_Rect viewport{static_cast<int>(frame.x), static_cast<int>(frame.y),
                                static_cast<int>(frame.width), static_cast<int>(frame.height)};
        SDL_RenderSetViewport(renderer(), &viewport);
    }

    std::unique_ptr<Bitmap> makeBitmap(int width, int height, SDL_TextureAccess access) {
        SDL_Texture* texture = SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, access, width, height);
        return texture ? std::make_unique<SdlBitmap>(texture) : nullptr;
    }

    // The order of the members matters: video starts before the constructor's body needs it, and
    // on destruction the renderer goes first, then the window, and video last.
    Subsystem video_{SDL_INIT_VIDEO};
    Size shape_;
    void (*glFlush_)() = nullptr;
    void (*glFinish_)() = nullptr;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

/// Without a display SDL quietly falls back on a driver that shows nothing.
bool hasDisplay() {
    // Call this only while video is up: SDL has no driver name before that, and a null cannot
    // become a `string_view`.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

Size largestFitting(Size shape) {
    constexpr int kRoomForTitleBar = 48;
    SDL_Rect desktop{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Rounds down to a whole factor. A shape of 400 by 300 on a usable area of 1920 by 1080 allows
    // 4.8 across and 1032 / 300 = 3.44 down, so the window is 1200 by 900.
    const float scale = std::floor(std::min(static_cast<float>(desktop.w) / shape.width,
                                            static_cast<float>(desktop.h - kRoomForTitleBar) / shape.height));
    return {shape.width * scale, shape.height * scale};
}

}  // namespace

std::unique_ptr<Canvas> openWindow(const std::string& title, const ContextAttributes& attributes, Size shape,
                                   const std::filesystem::path& icon) {
    // Otherwise one touch also arrives as a click, and one click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

#ifdef __linux__
    // Asked outside a desktop session, Wayland prints a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
#endif

    // SDL counts the starts of a subsystem. This one allows the display to be checked before a
    // window exists, and the window's own start keeps video running once this one ends.
    const Subsystem video(SDL_INIT_VIDEO);
    if (!video.isUp()) fail("there is no display to open a window on");
    // Video did start here, so there is no SDL error to add to the message.
    if (!hasDisplay()) throw std::runtime_error("there is no display to open a window on");
    auto window =
        std::make_unique<Window>(title, attributes, largestFitting(shape), shape,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, SDL_RENDERER_PRESENTVSYNC);
    if (!icon.empty()) window->setIcon(icon);
    return window;
}

std::unique_ptr<Canvas> openOffscreen(const std::string& title, const ContextAttributes& attributes,
                                      Size pixels, Size shape) {
    // Override priority beats a driver named in the environment, which would win over a plain
    // hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would otherwise turn an interrupt or termination signal into a quit event, and the
    // process would not end by itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return std::make_unique<Window>(title, attributes, pixels, shape, 0, 0);
}

}  // namespace stagekit::sdl
