// A strand of hair is a sprite. Its position is the root, its rotation the direction (0 up, 180 hanging
// down), its vertical scale the length and its tint the dye. A shaved strand is hidden.
#pragma once

#include "scene/Sprite.h"

namespace tovaline {

using namespace stagekit;

enum class StrandStyle { Straight = 1, Curl, SoftCurl };

namespace salon {

/// Front strands are drawn over her face, back strands behind her head.
enum Side { kFront, kBack };

inline constexpr int kMostStrandsPerSide = 300;
/// Only the shower leaves a strand at exactly this rotation, so it is also the mark of wet hair.
inline constexpr float kWetRotation = 180;

/// One strand and what the salon remembers of it.
struct Strand {
    Sprite& sprite;
    Side side;
    StrandStyle& style;
    float& prevRotation;
    float& dragAngle;

    /// Whether a point of the window, moved by `rise` toward the tip, lies on the strand's picture.
    bool holds(Vec2 point, float rise = 0) const;
    /// Anything but the stub that the trimmer leaves.
    bool isWide() const;
    /// Whether there is anything to wash, comb, blow, style or dye.
    bool isWorkable() const { return sprite.isVisible() && isWide(); }
    bool isWet() const { return sprite.rotation() == kWetRotation; }
    /// Too short for the scissors; the trimmer and the razor finish it off.
    bool isShort() const;
    /// The length, as a fraction of the picture, that a cut at the point leaves.
    float cutFactor(Vec2 point) const;

    void restyle(StrandStyle newStyle) const;
    /// Swings between the two pictures of its style until its actions are stopped.
    void flutter() const;
};

const char* pictureOf(StrandStyle style);

/// Strands are not squashed with her face, so the tall layout moves each root to meet the scalp.
Vec2 nudgedRoot(Side side, Vec2 configured);

}  // namespace salon
}  // namespace tovaline
