// The plainest fast way to draw what the hair salon draws at its worst: the room, and every strand as a
// whole quad of one picture, all strands in one call. It knows nothing of the stage.
#pragma once

#include <SDL_image.h>

#include <array>
#include <vector>

#include "scene/Node.h"
#include "scene/Stage.h"
#include "sdl/Sdl.h"

namespace tovaline {

using namespace stagekit;

/// Knows nothing of the stage but where the strands stand. It is spared the particles, the face, the
/// panel and the game's logic.
class BareLoop {
public:
    explicit BareLoop(Size pixels)
        : pixels_(pixels),
          window_(SDL_CreateWindow("bare", 0, 0, static_cast<int>(pixels.width),
                                   static_cast<int>(pixels.height), SDL_WINDOW_OPENGL)),
          renderer_(SDL_CreateRenderer(window_.get(), -1, 0)),
          room_(load("HV_Background.png")),
          strand_(load("HV_Straight_Hair_1.png")) {}

    void copy(const std::vector<Node*>& strands) {
        vertices_.clear();
        corners_.clear();
        for (const Node* strand : strands) {
            if (strand->isShowing()) add(*strand);
        }
    }

    void draw() {
        SDL_RenderClear(renderer_.get());
        SDL_RenderCopy(renderer_.get(), room_.get(), nullptr, nullptr);
        SDL_RenderGeometry(renderer_.get(), strand_.get(), vertices_.data(),
                           static_cast<int>(vertices_.size()), corners_.data(),
                           static_cast<int>(corners_.size()));
        SDL_RenderFlush(renderer_.get());
        reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
    }

    /// For a run without the salon: 367 strands of 44 × 260 pixels in overlapping rows over the upper
    /// part of the window.
    void layInRows() {
        constexpr int kStrands = 367;
        constexpr int kPerRow = 37;
        constexpr SDL_FPoint kStrand{44, 260};
        constexpr std::array<SDL_FPoint, 4> kSource{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        vertices_.clear();
        corners_.clear();
        for (int i = 0; i < kStrands; ++i) {
            const float left = static_cast<float>(i % kPerRow) / kPerRow * (pixels_.width - kStrand.x);
            const float top = static_cast<float>(i / kPerRow) * pixels_.height / 24;
            const int first = static_cast<int>(vertices_.size());
            for (const SDL_FPoint corner : kSource) {
                vertices_.push_back(
                    {{left + corner.x * kStrand.x, top + corner.y * kStrand.y}, {255, 255, 255, 255}, corner});
            }
            for (const int corner : {0, 1, 2, 0, 2, 3}) corners_.push_back(first + corner);
        }
    }

    int quads() const { return static_cast<int>(vertices_.size() / 4); }

private:
    using Texture = sdl::Owned<SDL_Texture, SDL_DestroyTexture>;

    Texture load(const std::string& picture) {
        return Texture(IMG_LoadTexture(renderer_.get(), stage().files().asset(picture).c_str()));
    }

    void add(const Node& strand) {
        constexpr std::array<SDL_FPoint, 4> kSource{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
        const Quad corners = strand.toWindow().apply(Rect::of(strand.size()));
        const auto [red, green, blue] = strand.color();
        const int first = static_cast<int>(vertices_.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 pixel = pixels_.at({corners[i].x / 768, 1 - corners[i].y / 1024});
            vertices_.push_back(
                {{pixel.x, pixel.y}, {red, green, blue, static_cast<Uint8>(strand.opacity())}, kSource[i]});
        }
        for (const int corner : {0, 1, 2, 0, 2, 3}) corners_.push_back(first + corner);
    }

    Size pixels_;
    sdl::Owned<SDL_Window, SDL_DestroyWindow> window_;
    sdl::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Texture room_;
    Texture strand_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> corners_;
};

}  // namespace tovaline
