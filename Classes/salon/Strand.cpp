/*
 * Measures, restyles and animates one strand through the transform of its sprite, and shifts
 * configured roots for the tall layout. A `Strand` holds references, so its const methods still
 * change the sprite and the style behind them. One table ties a style to its still and its blown
 * picture; `restyle` shows the first and `flutter` alternates the two.
 */
#include "salon/Strand.h"

#include <limits>

#include "kit/Layout.h"
#include "motion/Actions.h"
#include "scene/Stage.h"

namespace tovaline::salon {
namespace {

constexpr double kWidestStub = 0.05;
constexpr float kLongestShort = 0.2f;

struct StylePictures {
    const char* still;
    const char* blown;
};

constexpr StylePictures picturesOf(StrandStyle style) {
    switch (style) {
        case StrandStyle::Curl: return {"HV_Curl_Hair_1.png", "HV_Curl_Hair_2.png"};
        case StrandStyle::SoftCurl: return {"HV_Soft_Curl_Hair_1.png", "HV_Soft_Curl_Hair_2.png"};
        // Straight hair, and also any number that is not a style.
        default: return {"HV_Straight_Hair_1.png", "HV_Straight_Hair_2.png"};
    }
}

/// Moves a root whose height lies strictly between two others.
struct Nudge {
    float above;
    float below;
    float by;

    bool appliesTo(float y) const { return y > above * POSY && y < below * POSY; }
};

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
// The order matters, because a later row may catch a root that an earlier one has lowered into its
// band. A root at design height 840 goes to 786, then 776, then 774.
constexpr std::array<Nudge, 6> kFrontNudges{{{660, kNoLimit, -54},
                                             {770, kNoLimit, -10},
                                             {780, kNoLimit, -8},
                                             {770, 780, -2},
                                             {760, 770, -3},
                                             {750, 760, -2}}};
// A root at 730 takes the second row and ends at 663. With the last two rows swapped it would move
// by 50 instead of 67.
constexpr std::array<Nudge, 3> kBackNudges{
    {{-kNoLimit, 450, 35}, {720, kNoLimit, -67}, {660, kNoLimit, -50}}};

// Each nudge sees what those before it have done.
Vec2 nudgedFrontRoot(Vec2 root) {
    for (const Nudge& nudge : kFrontNudges) {
        if (nudge.appliesTo(root.y)) root.y += nudge.by * POSY;
    }
    if (root.x > 580 * POSX) root.x -= 7 * POSX;
    return root;
}

// Only the first that applies.
Vec2 nudgedBackRoot(Vec2 root) {
    for (const Nudge& nudge : kBackNudges) {
        if (nudge.appliesTo(root.y)) return root + scaled(0, nudge.by);
    }
    return root;
}

}  // namespace

bool Strand::holds(Vec2 point, float rise) const {
    // The rise is added after the conversion, in the picture's own space, so it follows the strand
    // however it is turned.
    return Rect::of(sprite.size()).contains(sprite.fromWindow(point) + Vec2{0, rise});
}

bool Strand::isWide() const {
    return sprite.scaleX() > kWidestStub * POSSCALE;
}

bool Strand::isShort() const {
    return sprite.scaleY() <= kLongestShort * POSY;
}

float Strand::cutFactor(Vec2 point) const {
    // The distance is cut to whole units first: 150.7 from the root of a picture 300 high gives
    // 0.5. A point farther away than the height gives more than 1.
    return std::floor(distance(sprite.position(), point)) / sprite.size().height;
}

// A flutter that is already running keeps the pictures of the style it began with.
void Strand::restyle(StrandStyle newStyle) const {
    style = newStyle;
    sprite.setTexture(pictureOf(style));
}

void Strand::flutter() const {
    const auto [still, blown] = picturesOf(style);
    // Between 0.05 and 0.2 seconds, drawn for each call, so that neighbouring strands do not swing
    // in step.
    const float secondsPerFrame = 0.05f + 0.15f * chance().fraction();
    sprite.run(forever(animate({still, blown}, secondsPerFrame)));
}

const char* pictureOf(StrandStyle style) {
    return picturesOf(style).still;
}

Vec2 nudgedRoot(Side side, Vec2 configured) {
    return side == kFront ? nudgedFrontRoot(configured) : nudgedBackRoot(configured);
}

}  // namespace tovaline::salon
