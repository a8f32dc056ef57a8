/*
 * Fits a frame into a window and converts points between the two, turning y over on the way.
 */
#include "core/Letterbox.h"

#include <algorithm>

namespace stagekit {

// Whole pixels keep the frame's edges sharp, and the bars on either side differ by a pixel at most.
Rect Letterbox::fit(Size shape, Size window) {
    if (!(shape.width > 0 && shape.height > 0)) return Rect::of(window);
    // Compares the two ratios without dividing. Shape 3 by 4 in a 1000 by 600 window: 4000 > 1800,
    // so the height limits, and the frame is 450 by 600 at x 275.
    const bool isWider = window.width * shape.height > window.height * shape.width;
    const Size frame = isWider ? Size{std::round(window.height * shape.width / shape.height), window.height}
                               : Size{window.width, std::round(window.width * shape.height / shape.width)};
    return {std::floor((window.width - frame.width) / 2), std::floor((window.height - frame.height) / 2),
            frame.width, frame.height};
}

Vec2 Letterbox::toSpace(Vec2 point) const {
    const float across = std::clamp((point.x - frame_.x) / frame_.width, 0.0f, 1.0f);
    const float down = std::clamp((point.y - frame_.y) / frame_.height, 0.0f, 1.0f);
    return space_.at({across, 1 - down});
}

Vec2 Letterbox::toWindow(Vec2 point) const {
    // Nothing is clamped here, so a point outside the space lands outside the frame.
    return {frame_.x + point.x / space_.width * frame_.width,
            frame_.y + (1 - point.y / space_.height) * frame_.height};
}

}  // namespace stagekit
