// The hair salon's worst frame, against a bare SDL loop that draws the same pictures as whole quads.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <map>

#include "Stopwatch.h"
#include "salon/Walkthrough.h"
#include "scene/Sprite.h"
#include "sdl/Sdl.h"

namespace tovaline {
namespace {

/// Knows nothing of the stage but where its sprites stand. It is spared the particles and the game's logic.
class BareLoop {
public:
    explicit BareLoop(Size pixels)
        : pixels_(pixels),
          window_(SDL_CreateWindow("bare", 0, 0, static_cast<int>(pixels.width),
                                   static_cast<int>(pixels.height), SDL_WINDOW_OPENGL)),
          renderer_(SDL_CreateRenderer(window_.get(), -1, 0)) {}

    void copy(Node& screen) {
        quads_.clear();
        screen.visitInDrawingOrder([this](const Node& node) {
            if (dynamic_cast<const Sprite*>(&node) && node.isShowing() && node.opacity() > 0) add(node);
        });
    }

    void draw() {
        constexpr std::array kCorners{0, 1, 2, 0, 2, 3};
        SDL_RenderClear(renderer_.get());
        for (const auto& [texture, vertices] : quads_) {
            SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), 4, kCorners.data(), 6);
        }
        SDL_RenderFlush(renderer_.get());
        reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
    }

private:
    void add(const Node& sprite) {
        constexpr std::array<SDL_FPoint, 4> kSource{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
        const std::string picture(sprite.picture());
        SDL_Texture*& texture = textures_[picture];
        if (!texture) texture = IMG_LoadTexture(renderer_.get(), stage().files().asset(picture).c_str());

        const Quad corners = sprite.toWindow().apply(Rect::of(sprite.size()));
        const auto [red, green, blue] = sprite.color();
        std::array<SDL_Vertex, 4> vertices{};
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Vec2 pixel = pixels_.at({corners[i].x / 768, 1 - corners[i].y / 1024});
            vertices[i] = {
                {pixel.x, pixel.y}, {red, green, blue, static_cast<Uint8>(sprite.opacity())}, kSource[i]};
        }
        quads_.emplace_back(texture, vertices);
    }

    Size pixels_;
    sdl::Owned<SDL_Window, SDL_DestroyWindow> window_;
    sdl::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::map<std::string, SDL_Texture*> textures_;
    std::vector<std::pair<SDL_Texture*, std::array<SDL_Vertex, 4>>> quads_;
};

void SalonWorstFrame(benchmark::State& state) {
    Player player(kBenchWindow);
    bringSalonToWorstFrame(player.open(Place::Salon));
    const Vec2 dryer = player.finger();
    BareLoop bare(kBenchWindow.window);

    // The two take turns, so that whatever else the machine does slows both alike.
    std::vector<double> ours;
    std::vector<double> theirs;
    for (auto _ : state) {
        Stopwatch watch;
        player.move(dryer + Vec2{ours.size() % 2 == 0 ? 12.0f : 0.0f, 0}).wait(kOneFrame).draw();
        ours.push_back(watch.lap());
        bare.copy(player.layer());
        watch.lap();
        bare.draw();
        theirs.push_back(watch.lap());
    }
    state.counters["game_ms"] = percentile(ours, 0.5);
    state.counters["bare_ms"] = percentile(theirs, 0.5);
    state.counters["ratio"] = percentile(ours, 0.5) / percentile(theirs, 0.5);
}
BENCHMARK(SalonWorstFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovaline
