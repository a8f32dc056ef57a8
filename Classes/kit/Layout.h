// The design space, and the factors that fit it to the window.
#pragma once

#include "scene/Node.h"

namespace tovaline {

using namespace stagekit;

inline constexpr Size kDesignSize{768, 1024};
/// The phone's screen, over which the design space is stretched. A window of another shape shows a
/// frame of this one, with bars in the palette's shadow plum beside it.
inline constexpr Size kScreenShape{3, 5};
inline constexpr Color kBarColor{0x5c, 0x2f, 0x6e};

/// How far the tall layout raises the top buttons: the value of `I5_Height` once a screen has set it.
inline constexpr int kTallLayoutRise = 88;

/// Where a sprite waits, far outside the window, when it is finished or not yet needed.
inline constexpr Vec2 parkPosition{100000, 100000};

// The layout factors. `measureWindow` sets them, and with the design resolution in force all are 1.
inline float POSX = 1;
inline float POSY = 1;
inline float POSSCALE = 1;

void measureWindow();

/// A design point with the layout factors applied.
inline Vec2 scaled(Vec2 design) {
    return {design.x * POSX, design.y * POSY};
}
inline Vec2 scaled(float x, float y) {
    return scaled({x, y});
}
inline Rect scaled(const Rect& design) {
    return {design.x * POSX, design.y * POSY, design.width * POSX, design.height * POSY};
}

/// A design point that the tall layout raises by `I5_Height`.
Vec2 raised(Vec2 design);

Vec2 windowCentre();

/// Gives a node the scale (`scale` × `POSX`, `scale` × `POSY`).
inline void setLayoutScale(Node* node, float scale = 1) {
    node->setScale(scale * POSX, scale * POSY);
}

inline void park(Node* node) {
    node->setPosition(parkPosition);
}

}  // namespace tovaline
