// The worst frame while a screen changes, from the level screen to each activity and back, against the
// bare loop of the same run. Frames are paced at 60 a second, as a display paces them, so that whatever
// runs beside the game's thread gets the time between frames that it would get on a phone.
#include <benchmark/benchmark.h>

#include <thread>

#include "BareLoop.h"
#include "Stopwatch.h"

namespace tovaline {
namespace {

constexpr std::array kActivities{Place::Salon, Place::Spa, Place::Treatment, Place::Makeup, Place::DressUp};
constexpr std::array kNames{"salon", "spa", "treatment", "makeup", "dressup"};
constexpr std::array kIcons{"levelscreen_hair_salon.png", "levelscreen_spa.png", "levelscreen_treatment.png",
                            "levelscreen_makeup.png", "levelscreen_dressup.png"};
constexpr const char* kHomeButton = "Setting_2_11.png";
/// Frames timed after the fade is over, for what a screen does once it shows.
constexpr int kFramesAfter = 30;
constexpr Seconds kPatience = 10s;

/// Sleeps after each frame until the next tick of 1/60 s. A frame that overruns loses the ticks it missed.
class Metronome {
public:
    void awaitTick() {
        using Clock = std::chrono::steady_clock;
        constexpr auto kTick = std::chrono::duration_cast<Clock::duration>(kOneFrame);
        const auto now = Clock::now();
        due_ += kTick * (1 + std::max<Clock::rep>(0, (now - due_) / kTick));
        std::this_thread::sleep_until(due_);
    }

private:
    std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
};

class ScreenChanges {
public:
    ScreenChanges();

    /// The slowest frame from a tap on the picture to a little after the fade that follows it.
    double worstFrameAfterTapping(const char* picture) {
        const Vec2 point = player_.whereIs(picture);
        double worst = frame([&] { player_.down(point); });
        worst = std::max(worst, frame([&] { player_.up(point); }));
        bool hasFaded = false;
        int after = 0;
        for (const double start = player_.now(); after < kFramesAfter; after += hasFaded ? 1 : 0) {
            worst = std::max(worst, frame([] {}));
            hasFaded = hasFaded || stage().isInTransition();
            if (hasFaded && stage().isInTransition()) after = 0;
            if (Seconds(player_.now() - start) > kPatience) throw std::runtime_error("no screen change");
        }
        return worst;
    }

    /// Taps through the splash and the title to the level screen, drawing every frame, as a game that has
    /// just started does.
    void startTheGame() {
        player_.afterEachFrame = [this] { player_.draw(); };
        player_.open(Place::Levels);
        player_.afterEachFrame = {};
    }

    /// Plays on unpaced until the screen takes touches. Every frame is drawn, as in the game, so that
    /// nothing is left for the first timed one.
    void waitForInput(Seconds atLeast) {
        player_.afterEachFrame = [this] { player_.draw(); };
        player_.wait(atLeast);
        while (!stage().input().isEnabled() || stage().isInTransition()) player_.wait(kOneFrame);
        player_.afterEachFrame = {};
    }

    double bareFrame() {
        Stopwatch watch;
        bare_.draw();
        const double ms = watch.lap();
        metronome_.awaitTick();
        return ms;
    }

    Player& player() { return player_; }

private:
    template <class Touch>
    double frame(Touch touch) {
        Stopwatch watch;
        touch();
        player_.wait(kOneFrame).draw();
        const double ms = watch.lap();
        metronome_.awaitTick();
        return ms;
    }

    Player player_{kBenchWindow};
    BareLoop bare_{kBenchWindow.window};
    Metronome metronome_;
};

ScreenChanges::ScreenChanges() {
    bare_.layInRows();
}

/// Each round opens every activity from the level screen and goes back by its home button, in a game
/// that has just started: the first round's changes are each screen's first visit. A change's figure is
/// its worst frame in any round against the bare loop's median frame.
void ScreenChangeWorstFrame(benchmark::State& state) {
    forgetEarlierRuns();
    ScreenChanges changes;
    changes.startTheGame();
    changes.waitForInput(1s);
    std::vector<double> bare;
    std::vector<double> worst;
    std::map<std::string, double> worstByChange;
    // The bare loop takes its turn after every change, so that whatever else the machine does slows both.
    const auto note = [&](const std::string& change, double ms) {
        worst.push_back(ms);
        worstByChange[change] = std::max(worstByChange[change], ms);
        for (int i = 0; i < 20; ++i) bare.push_back(changes.bareFrame());
    };
    for (auto _ : state) {
        for (std::size_t i = 0; i < kActivities.size(); ++i) {
            note(std::string("to_") + kNames[i], changes.worstFrameAfterTapping(kIcons[i]));
            changes.waitForInput(5.6s);
            note(std::string("from_") + kNames[i], changes.worstFrameAfterTapping(kHomeButton));
            changes.waitForInput(0s);
        }
    }
    const double bareMs = percentile(bare, 0.5);
    state.counters["bare_ms"] = bareMs;
    state.counters["game_ms"] = percentile(worst, 0.5);
    state.counters["ratio_min"] = percentile(worst, 0) / bareMs;
    state.counters["ratio_median"] = percentile(worst, 0.5) / bareMs;
    state.counters["ratio_max"] = percentile(worst, 1) / bareMs;
    for (const auto& [change, ms] : worstByChange) state.counters[change] = ms / bareMs;
}
BENCHMARK(ScreenChangeWorstFrame)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tovaline
