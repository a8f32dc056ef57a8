/*
 * Draws a brush repeatedly along a line into a render target, with all stamps of a stroke in one
 * `drawInto` call. The brush sprite itself is moved, and is left where the last stamp fell.
 */
#include "kit/Stroke.h"

#include "scene/Stage.h"

namespace tovaline {
namespace {

/// No finger travels this far in one move. It keeps a stray coordinate from stalling the game.
constexpr float kLongestStroke = 10000;

}  // namespace

bool stampStroke(RenderTarget* cover, Sprite* brush, Vec2 from, Vec2 to, int stride) {
    const float length = distance(from, to);
    // Written as a negation so that a NaN length is refused too.
    if (!(length > 1 && length < kLongestStroke)) return false;
    cover->drawInto([&](Painter& painter) {
        const int last = static_cast<int>(length) - 1;
        for (int step = 0; step <= last; ++step) {
            // For length 8.5 the last step is 7; a stride of 3 stamps steps 0, 3, 6 and 7.
            if (step % stride != 0 && step != last) continue;
            brush->setPosition(from + (to - from) * (static_cast<float>(step) / length));
            brush->paint(painter);
        }
    });
    return true;
}

void stampRoughStroke(RenderTarget* cover, Sprite* brush, Vec2 from, Vec2 to) {
    const float length = distance(from, to);
    if (!(length < kLongestStroke)) return;
    cover->drawInto([&](Painter& painter) {
        for (int step = static_cast<int>(length); step >= 0; --step) {
            // Step 0 is kept apart because a stroke of length 0 would divide zero by zero; it
            // stamps once at `to`.
            brush->setPosition(step == 0 ? to : to + (from - to) * (static_cast<float>(step) / length));
            brush->setRotation(static_cast<float>(stage().decorativeChance().below(360)));
            brush->paint(painter);
        }
    });
}

}  // namespace tovaline
