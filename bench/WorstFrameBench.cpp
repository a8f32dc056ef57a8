// The hair salon's worst frame, against a bare SDL loop that draws the room and every strand as a whole
// quad of one picture, all strands in one call: the plainest fast way to draw what the frame shows.
#include <benchmark/benchmark.h>

#include "BareLoop.h"
#include "Stopwatch.h"
#include "salon/Walkthrough.h"

namespace tovaline {
namespace {

constexpr int kRounds = 5;
constexpr int kFramesPerRound = 60;

/// The game and the bare loop take turns, frame by frame.
void SalonWorstFrame(benchmark::State& state) {
    Player player(kBenchWindow);
    bringSalonToWorstFrame(player.open(Place::Salon));
    const Vec2 dryer = player.finger();
    const std::vector<Node*> strands = salon::strands(player);
    BareLoop bare(kBenchWindow.window);

    Rounds rounds;
    for (auto _ : state) {
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            Stopwatch watch;
            player.move(dryer + Vec2{frame % 2 == 0 ? 12.0f : 0.0f, 0}).wait(kOneFrame).draw();
            const double ours = watch.lap();
            bare.copy(strands);
            watch.lap();
            bare.draw();
            rounds.add(ours, watch.lap());
        }
        rounds.endRound();
    }
    rounds.report(state);
    state.counters["strands"] = bare.quads();
}
BENCHMARK(SalonWorstFrame)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovaline
