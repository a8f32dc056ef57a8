// The hairstyle that she arrives with. Row n belongs to strand n of the position file.
#pragma once

#include <array>

#include "salon/Strand.h"

namespace tovaline {

struct StartingPose {
    float rotation;
    double length;  // 1 is the whole picture
    StrandStyle style;
};

extern const std::array<StartingPose, 273> kFrontStartingStyle;
extern const std::array<StartingPose, 94> kBackStartingStyle;

}  // namespace tovaline
