#include <benchmark/benchmark.h>

#include "spa/Walkthrough.h"

namespace tovaline {
namespace {

/// One move of the brush from cheek to cheek, until its stamps are in the cover.
void spaBrushAcrossFace(benchmark::State& state) {
    Player player;
    player.open(Place::Spa);
    Vec2 from = player.onLayer(Vec2{210, 470} - kMaskBrushTip);
    Vec2 to = player.onLayer(Vec2{550, 470} - kMaskBrushTip);
    SpaGuest(player).pick(kMaskBrush);
    player.move(from).draw();
    for (auto _ : state) {
        player.move(to);
        stage().canvas().finish();
        std::swap(from, to);
    }
}
BENCHMARK(spaBrushAcrossFace)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The dearest frame: the cover, a half-painted mask, all the drops and the shower's jet.
void spaFrameUnderShower(benchmark::State& state) {
    Player player;
    player.open(Place::Spa);
    SpaGuest(player).pick(kMaskBrush).dragTo(kSpaNose).lift().pick(kMaskShower).dragTo(kSpaForehead).hold(1s);
    for (auto _ : state) player.draw();
}
BENCHMARK(spaFrameUnderShower)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tovaline
