// What several files of the face treatment must agree on.
#pragma once

#include <algorithm>
#include <array>
#include <functional>

#include "core/Geometry.h"

namespace tovaline::treatment {

using stagekit::Vec2;

inline constexpr Vec2 kMiddle{384, 512};
inline constexpr std::array<Vec2, 2> kCreamPoints{{{375, 614}, {383, 450}}};

/// Under her body, where a picture is seen only through the cover that it is baked into.
inline constexpr int kUnderSkinZ = -1;
inline constexpr int kCreamCoverZ = 30;
inline constexpr int kFeatureZ = 50;

// The plucker lies on its side until it has taken the cotton.
inline constexpr const char* kEmptyPlucker = "plucker_animation_1.png";
inline constexpr float kEmptyPluckerAngle = 100;
inline constexpr const char* kOpenHairRemover = "hair_animation_1.png";

template <std::size_t count>
bool areAllSet(const std::array<bool, count>& flags) {
    return std::ranges::all_of(flags, std::identity{});
}

/// The lengths that count as a swipe. Neither end does.
struct SwipeWindow {
    float shortest;
    float longest;

    constexpr bool holds(float length) const { return length > shortest && length < longest; }
};

}  // namespace tovaline::treatment
