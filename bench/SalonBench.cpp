// What one move of the finger costs with each of the hair salon's tools. The budget is 0.5 ms.
#include <benchmark/benchmark.h>

#include "salon/Walkthrough.h"

namespace tovaline::salon {
namespace {

constexpr int kMovesPerStroke = 16;

/// Times a stroke across the fringe, where the strands lie thickest. The frames between are not counted.
void timeStroke(Player& player, std::vector<double>& seconds) {
    player.press({210, 690});
    for (int move = 1; move <= kMovesPerStroke; ++move) {
        const auto start = std::chrono::steady_clock::now();
        player.move({210 + 24 * static_cast<float>(move), 690});
        seconds.push_back(Seconds(std::chrono::steady_clock::now() - start).count());
        player.wait(kOneFrame);
    }
    player.lift();
}

/// The hair is renewed for every stroke, since a tool with nothing left to do would cost too little.
/// The time is the mean of all moves; `worst_us` is the median of each stroke's slowest.
void timeMoves(benchmark::State& state, Player& player, SalonTool tool) {
    std::vector<double> seconds;
    std::vector<double> slowest;
    for ([[maybe_unused]] const auto move : state) {
        if (seconds.empty()) {
            regrowHair(player);
            if (tool == kHairOil) {
                take(player, kScissor);
                sweepHair(player);
            }
            take(player, kDryer);
            player.press({384, 900}).dragTo({384, 880}).lift();
            take(player, tool);
            timeStroke(player, seconds);
            slowest.push_back(std::ranges::max(seconds));
        }
        state.SetIterationTime(seconds.back());
        seconds.pop_back();
    }
    std::ranges::sort(slowest);
    state.counters["worst_us"] = 1e6 * slowest[slowest.size() / 2];
}

void SalonMove(benchmark::State& state, SalonTool tool) {
    Player player;
    timeMoves(state, player.open(Place::Salon), tool);
}

void SalonMoveAfter20000Bubbles(benchmark::State& state, SalonTool tool) {
    constexpr Vec2 kFringe{384, 720};
    Player player;
    player.open(Place::Salon);
    for (int lather = 0; lather < 100; ++lather) {
        take(player, kShampoo);
        player.press(kFringe - Vec2{0, 20}).rub(kFringe, 200).lift();
        take(player, kShower);
        player.press(kFringe).rub(kFringe + Vec2{120, 0}, 2).lift().forget();
    }
    timeMoves(state, player, tool);
}

void add(const std::string& name, void (*run)(benchmark::State&, SalonTool), SalonTool tool) {
    benchmark::RegisterBenchmark(name.c_str(), run, tool)
        ->UseManualTime()
        ->Iterations(10 * kMovesPerStroke)
        ->Unit(benchmark::kMicrosecond);
}

[[maybe_unused]] const bool kIsRegistered = [] {
    constexpr PerTool<const char*> kNames{
        "",     "shampoo",      "towel",  "shower",      "oil",     "scissor", "dryer",
        "comb", "straightener", "curler", "soft_curler", "trimmer", "colour",  "razor"};
    for (int tool = kShampoo; tool <= kRazor; ++tool) {
        add(std::string("SalonMove/") + kNames[tool], SalonMove, static_cast<SalonTool>(tool));
    }
    for (const SalonTool tool : {kShampoo, kTowel, kShower}) {
        add(std::string("SalonMoveAfter20000Bubbles/") + kNames[tool], SalonMoveAfter20000Bubbles, tool);
    }
    return true;
}();

}  // namespace
}  // namespace tovaline::salon
