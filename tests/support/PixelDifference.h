// How far apart two pixels of a screenshot are.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "core/Color.h"

namespace stagekit {

/// The most that one colour channel of two pixels differs by. Alpha plays no part.
inline int largestChannelDifference(const Pixel& a, const Pixel& b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

}  // namespace stagekit
