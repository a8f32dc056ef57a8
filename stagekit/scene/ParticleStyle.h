#pragma once

#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "services/Plist.h"

namespace stagekit {

/// What a particle plist says. The members are named as its keys, and every key may be left out.
/// A `...Spread` is how far each particle may differ from the value, either way.
struct ParticleStyle {
    static ParticleStyle from(const Plist& plist);

    std::string texture;
    int capacity = 0;             // the most particles alive at once
    float duration = 0;           // seconds of emitting; negative for "until stopped"
    float rate = 0;               // particles a second
    int burst = 0;                // particles at once, at the start
    Size area;                    // "areaWidth", "areaHeight": where they are born, centred on the emitter
    bool followsEmitter = false;  // otherwise they stay behind when the emitter moves

    float life = 0;
    float lifeSpread = 0;
    float direction = 0;  // degrees, counter-clockwise from the right
    float directionSpread = 0;
    float speed = 0;
    float speedSpread = 0;
    Vec2 gravity;    // "gravityX", "gravityY"
    float drag = 0;  // the share of its speed that a particle loses in a second

    float startSize = 0;  // the picture's width in design units
    float endSize = 0;
    float sizeSpread = 0;  // a fraction of the size
    float rotationSpread = 0;
    float spin = 0;  // degrees a second
    float spinSpread = 0;
    bool alignToMotion = false;  // the picture's right side leads

    std::vector<Color> colors;  // "#rrggbb"; each particle draws one
    float opacity = 0;          // 0 to 1
    float fadeIn = 0;           // fractions of the life
    float fadeOut = 0;
    float glow = 0;  // 0 paints over what lies behind, 1 adds light to it
};

}  // namespace stagekit
