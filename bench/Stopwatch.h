#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

#include "support/Player.h"

namespace tovaline {

inline const PlayerOptions kBenchWindow{.window = {576, 960}};

/// A software renderer keeps the code that it wrote for each kind of draw on disk, for the next run
/// to find. A game's first frames are measured as on a machine where it has never run: before the
/// first window of the process opens, the renderer is told to keep nothing.
inline void forgetEarlierRuns() {
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
}

class Stopwatch {
public:
    /// Milliseconds since the last lap, or since the watch was made.
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(now - std::exchange(since_, now)).count();
    }

private:
    std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
};

/// The same in the processor time of the calling thread alone, which the renderer's threads do not count in.
class ThreadStopwatch {
public:
    double lap() {
        const double now = milliseconds();
        return now - std::exchange(since_, now);
    }

private:
    static double milliseconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    double since_ = milliseconds();
};

inline double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

/// Frames of the game and of a reference, taken in turns, so that whatever else the machine does slows both
/// alike. Each round gives the ratio of the two medians, so that a round in which the machine was busy
/// shows as one outlier rather than spoiling the whole figure.
class Rounds {
public:
    void add(double gameMs, double bareMs) {
        round_.first.push_back(gameMs);
        round_.second.push_back(bareMs);
    }

    void endRound() {
        ratios_.push_back(percentile(round_.first, 0.5) / percentile(round_.second, 0.5));
        game_.insert(game_.end(), round_.first.begin(), round_.first.end());
        bare_.insert(bare_.end(), round_.second.begin(), round_.second.end());
        round_ = {};
    }

    void report(benchmark::State& state) const {
        state.counters["ratio_min"] = percentile(ratios_, 0);
        state.counters["ratio_median"] = percentile(ratios_, 0.5);
        state.counters["ratio_max"] = percentile(ratios_, 1);
        state.counters["game_ms"] = percentile(game_, 0.5);
        state.counters["bare_ms"] = percentile(bare_, 0.5);
    }

private:
    std::pair<std::vector<double>, std::vector<double>> round_;
    std::vector<double> ratios_;
    std::vector<double> game_;
    std::vector<double> bare_;
};

}  // namespace tovaline
