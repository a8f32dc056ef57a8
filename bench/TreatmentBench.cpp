/*
 * Times a single finger move with a tool in hand, and a whole frame with a tool dragged out. Each
 * benchmark plays the treatment forward to the step of its icon and picks the tool before the loop
 * starts, so that setup stays out of the figures.
 */
#include <benchmark/benchmark.h>

#include "treatment/Walkthrough.h"

namespace tovaline {
namespace {

/// One move from cheek to cheek, at the height where the tool's cover has something to lose. Both ends
/// lie beside the face, so that the step never finishes.
void TreatmentRubAcrossFace(benchmark::State& state, const char* icon, float height) {
    Player player;
    playTreatmentUntil(player.open(Place::Treatment), icon);
    const std::array ends{treatmentFingerFor(player, icon, {208, height}),
                          treatmentFingerFor(player, icon, {558, height})};
    // The first timed move goes to the first end, so the tool starts at the second.
    pickTreatmentTool(player, icon).move(ends.back());
    std::size_t moves = 0;
    for (auto _ : state) {
        // The index runs 0, 1, 0, 1, so every move crosses between the ends.
        player.move(ends[moves++ % ends.size()]).forget();
        stage().canvas().finish();
    }
}

void TreatmentFrame(benchmark::State& state, const char* icon) {
    Player player;
    playTreatmentUntil(player.open(Place::Treatment), icon);
    player.pick(icon).dragTo(player.onLayer({384, 200})).wait(2s);
    for (auto _ : state) player.wait(kOneFrame).draw();
}

void inMilliseconds(benchmark::internal::Benchmark* run) {
    // Wall-clock time includes waiting for other threads, which the main thread's CPU time would
    // miss.
    run->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(TreatmentRubAcrossFace, ice, "ice_bowl_1.png", 675)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(TreatmentRubAcrossFace, cotton, "panel_plucker.png", 497)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(TreatmentRubAcrossFace, laser, "laser_panel.png", 497)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(TreatmentRubAcrossFace, sponge, "face_dot_sponge.png", 457)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(TreatmentRubAcrossFace, towel, "Paneltowel.png", 470)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(TreatmentRubAcrossFace, wax, "waxing_box.png", 618)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(TreatmentFrame, everyBlemish, "ice_bowl_1.png")->Apply(inMilliseconds);
BENCHMARK_CAPTURE(TreatmentFrame, waxing, "waxing_box.png")->Apply(inMilliseconds);

}  // namespace
}  // namespace tovaline
