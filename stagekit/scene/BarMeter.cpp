/*
 * Draws only the part of a picture that its percentage uncovers.
 */
#include "scene/BarMeter.h"

#include "drawing/Painter.h"

namespace stagekit {

void BarMeter::draw(Painter& painter, const Transform& placement) const {
    const Vec2 missing = changeRate_ * (1 - percentage_ / kFull);
    // At 25 percent with the defaults, `missing` is {0.75, 0} and the part is {0, 0, 0.25, 1}.
    const Rect part{midpoint_.x * missing.x, midpoint_.y * missing.y, 1 - missing.x, 1 - missing.y};
    painter.drawPicture(*texture(), placement, size(), Pixel::of(color(), opacity()), blend(), part);
}

}  // namespace stagekit
