/*
 * Sets the shared layout factors from the window size; point conversions read them afterwards.
 */
#include "kit/Layout.h"

#include "kit/Globals.h"
#include "scene/Stage.h"

namespace tovaline {

void measureWindow() {
    constexpr float kShortSide = kDesignSize.width;
    constexpr float kLongSide = kDesignSize.height;
    const auto [width, height] = stage().windowSize();
    // The longer side is divided by 1024, so a 1024 by 768 window gives 1 and 1; a square one
    // divides both sides by 1024.
    POSX = width / (width < height ? kShortSide : kLongSide);
    POSY = height / (width > height ? kShortSide : kLongSide);
    POSSCALE = (POSX + POSY) / 2;
}

Vec2 raised(Vec2 design) {
    return scaled(design) + Vec2{0, static_cast<float>(I5_Height)};
}

Vec2 windowCentre() {
    return stage().windowSize().centre();
}

}  // namespace tovaline
