// A salon frame under a thousand to twenty thousand shampoo bubbles, against the same frame with none.
#include <benchmark/benchmark.h>

#include <random>

#include "Stopwatch.h"
#include "salon/Walkthrough.h"
#include "scene/Foam.h"

namespace tovaline {
namespace {

constexpr Rect kHair{20, 282, 730, 528};
constexpr float kStep = 20;
constexpr int kRounds = 7;
constexpr int kFramesPerRound = 40;

/// Scribbles over the hair with the shampoo, one move a frame, as a child rubs it in, until there are
/// `count` bubbles. The strokes run between points chosen at random, so that the foam piles up unevenly.
void lather(Player& player, const Node& bubbles, std::size_t count) {
    std::mt19937 chance(7);
    std::uniform_real_distribution across(kHair.x, kHair.right());
    std::uniform_real_distribution down(kHair.y, kHair.top());
    salon::take(player, salon::kShampoo);
    player.press(player.onLayer(kHair.centre()));
    while (bubbles.children().size() < count) {
        const Vec2 from = player.finger();
        const Vec2 to = player.onLayer({across(chance), down(chance)});
        const int moves = std::max(1, static_cast<int>(distance(from, to) / kStep));
        for (int i = 1; i <= moves && bubbles.children().size() < count; ++i) {
            player.move(from + (to - from) * (static_cast<float>(i) / moves)).wait(kOneFrame);
        }
    }
    player.lift();
}

Node& batchOfBubbles(const Player& player) {
    const auto& children = player.layer().children();
    return **std::ranges::find(children, salon::kBubbleZ,
                               [](const Ref<Node>& child) { return child->zOrder(); });
}

/// Takes the bubbles off the stage and puts them back, without stopping their actions. While they are
/// away the stage neither moves nor draws them, as if they had never been made.
class SetAside {
public:
    explicit SetAside(Node& bubbles) : bubbles_(&bubbles), home_(*bubbles.parent()), z_(bubbles.zOrder()) {}

    void takeAway() { away_->addChild(bubbles_); }
    void putBack() { home_.addChild(bubbles_, z_); }

private:
    Ref<Node> bubbles_;
    Node& home_;
    int z_;
    Ref<Node> away_ = make<Node>();
};

double frameMs(Player& player) {
    Stopwatch watch;
    player.wait(kOneFrame).draw();
    return watch.lap();
}

/// Frames with and without the foam take turns. The argument is the number of bubbles.
void ShampooBubbles(benchmark::State& state) {
    Player player(kBenchWindow);
    player.open(Place::Salon);
    Node& bubbles = batchOfBubbles(player);
    lather(player, bubbles, static_cast<std::size_t>(state.range(0)));
    SetAside foam(bubbles);

    Rounds rounds;
    std::vector<double> threadMs;
    for (auto _ : state) {
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            ThreadStopwatch thread;
            const double withFoam = frameMs(player);
            threadMs.push_back(thread.lap());
            foam.takeAway();
            rounds.add(withFoam, frameMs(player));
            foam.putBack();
        }
        rounds.endRound();
    }
    rounds.report(state);
    // What the game's own thread spends on a frame with the foam, the search's helpers apart.
    state.counters["game_thread_ms"] = percentile(threadMs, 0.5);
    state.counters["bubbles"] = static_cast<double>(bubbles.children().size());
    state.counters["buried"] = static_cast<double>(dynamic_cast<const Foam&>(bubbles).buriedCount());
}
// From foam that lies a few deep to foam that covers the hair twenty times over.
BENCHMARK(ShampooBubbles)
    ->Arg(1'000)
    ->Arg(3'000)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Iterations(kRounds)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovaline
