#pragma once

#include <cstdint>
#include <random>

namespace stagekit {

/// Chance. Every draw takes one 32-bit number, so a seed gives the same game on every machine.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    std::uint32_t next() { return static_cast<std::uint32_t>(engine_()); }

    /// One of 0 to `count` - 1.
    int below(int count) { return static_cast<int>(next() % static_cast<std::uint32_t>(count)); }
    bool coinToss() { return (next() & 1) != 0; }

    /// From 0 to 1, both included.
    float fraction() { return static_cast<float>(next() / 4294967295.0); }
    /// From 0 up to, but not including, 1. Only the bits that a float holds count, or it could round up.
    float fractionBelowOne() { return static_cast<float>(next() >> 8) / (1 << 24); }

    /// `middle`, give or take `spread`.
    float around(float middle, float spread) { return middle + spread * (2 * fraction() - 1); }

private:
    std::mt19937 engine_;
};

}  // namespace stagekit
