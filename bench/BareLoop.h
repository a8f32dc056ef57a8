// The plainest fast way to draw what the hair salon draws at its worst: a background and 367 whole
// strands from one texture, in one call. It knows nothing of the stage.
#pragma once

#include <SDL_image.h>

#include <array>
#include <vector>

#include "scene/Stage.h"
#include "sdl/Sdl.h"

namespace tovaline {

using namespace stagekit;

class BareLoop {
public:
    static constexpr int kStrands = 367;
    static constexpr SDL_FPoint kStrand{44, 260};

    explicit BareLoop(Size pixels)
        : window_(SDL_CreateWindow("bare", 0, 0, static_cast<int>(pixels.width),
                                   static_cast<int>(pixels.height), SDL_WINDOW_OPENGL)),
          renderer_(SDL_CreateRenderer(window_.get(), -1, 0)),
          background_(loadPicture("HV_Background.png")),
          strand_(loadPicture("HV_Straight_Hair_1.png")) {
        layStrands(pixels);
    }

    /// Draws one frame and waits until it is finished.
    void draw() {
        SDL_RenderClear(renderer_.get());
        SDL_RenderCopy(renderer_.get(), background_.get(), nullptr, nullptr);
        SDL_RenderGeometry(renderer_.get(), strand_.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                           corners_.data(), static_cast<int>(corners_.size()));
        SDL_RenderFlush(renderer_.get());
        reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
    }

private:
    using Texture = sdl::Owned<SDL_Texture, SDL_DestroyTexture>;

    Texture loadPicture(const std::string& name) {
        return Texture(IMG_LoadTexture(renderer_.get(), stage().files().asset(name).c_str()));
    }

    /// Rows of strands over the upper two thirds of the window, overlapping as the salon's do.
    void layStrands(Size pixels) {
        constexpr std::array<SDL_FPoint, 4> kSource{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        constexpr int kPerRow = 37;
        for (int i = 0; i < kStrands; ++i) {
            const float left = static_cast<float>(i % kPerRow) / kPerRow * (pixels.width - kStrand.x);
            const float top = static_cast<float>(i / kPerRow) * pixels.height / 24;
            const int first = static_cast<int>(vertices_.size());
            for (const SDL_FPoint corner : kSource) {
                vertices_.push_back({{left + corner.x * kStrand.x, top + corner.y * kStrand.y},
                                     {255, 255, 255, 255},
                                     corner});
            }
            for (const int corner : {0, 1, 2, 0, 2, 3}) corners_.push_back(first + corner);
        }
    }

    sdl::Owned<SDL_Window, SDL_DestroyWindow> window_;
    sdl::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Texture background_;
    Texture strand_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> corners_;
};

}  // namespace tovaline
