#pragma once

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "support/Player.h"

namespace tovaline {

inline const PlayerOptions kBenchWindow{.window = {576, 960}};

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

inline double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

}  // namespace tovaline
