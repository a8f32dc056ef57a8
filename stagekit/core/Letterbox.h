// A frame of one shape in a window of any other: as large as fits, centred, with bars beside it.
#pragma once

#include "core/Geometry.h"

namespace stagekit {

/// Where a window shows a space of units that is stretched over its frame. Points of the window count
/// in pixels from its top left, as the desktop counts them; points of the space in its units from its
/// bottom left.
class Letterbox {
public:
    /// The largest box of `shape` that fits the window, centred, in whole pixels. An empty shape is the
    /// window's own, so the frame is the whole window.
    static Rect fit(Size shape, Size window);

    Letterbox(const Rect& frame, Size space) : frame_(frame), space_(space) {}

    const Rect& frame() const { return frame_; }
    /// Whether the point lies on the frame, edges included, and not on a bar.
    bool covers(Vec2 point) const { return frame_.contains(point); }
    /// The point of the space under a point of the window. A point beside the frame lands on the
    /// nearest point of its edge, so a finger that slides off keeps to the border.
    Vec2 toSpace(Vec2 point) const;
    /// The point of the window that shows a point of the space.
    Vec2 toWindow(Vec2 point) const;

private:
    Rect frame_;
    Size space_;
};

}  // namespace stagekit
