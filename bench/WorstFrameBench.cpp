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
