// The hair salon's worst frame, against a bare SDL loop that draws the room and every strand as a whole
// quad of one picture, all strands in one call: the plainest fast way to draw what the frame shows.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "Stopwatch.h"
#include "salon/Walkthrough.h"
#include "sdl/Sdl.h"

namespace tovaline {
namespace {

constexpr int kRounds = 5;
constexpr int kFramesPerRound = 60;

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

/// Each round gives the ratio of the two medians, so that a round in which the machine was busy shows
/// as one outlier rather than spoiling the whole figure.
void SalonWorstFrame(benchmark::State& state) {
    Player player(kBenchWindow);
    bringSalonToWorstFrame(player.open(Place::Salon));
    const Vec2 dryer = player.finger();
    const std::vector<Node*> strands = salon::strands(player);
    BareLoop bare(kBenchWindow.window);

    std::vector<double> ratios;
    std::vector<double> allOurs;
    std::vector<double> allTheirs;
    for (auto _ : state) {
        // The two take turns, so that whatever else the machine does slows both alike.
        std::vector<double> ours;
        std::vector<double> theirs;
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            Stopwatch watch;
            player.move(dryer + Vec2{frame % 2 == 0 ? 12.0f : 0.0f, 0}).wait(kOneFrame).draw();
            ours.push_back(watch.lap());
            bare.copy(strands);
            watch.lap();
            bare.draw();
            theirs.push_back(watch.lap());
        }
        ratios.push_back(percentile(ours, 0.5) / percentile(theirs, 0.5));
        allOurs.insert(allOurs.end(), ours.begin(), ours.end());
        allTheirs.insert(allTheirs.end(), theirs.begin(), theirs.end());
    }
    state.counters["ratio_min"] = percentile(ratios, 0);
    state.counters["ratio_median"] = percentile(ratios, 0.5);
    state.counters["ratio_max"] = percentile(ratios, 1);
    state.counters["game_ms"] = percentile(allOurs, 0.5);
    state.counters["bare_ms"] = percentile(allTheirs, 0.5);
    state.counters["strands"] = bare.quads();
}
BENCHMARK(SalonWorstFrame)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovaline
