// A software renderer writes the code for each kind of draw the first time that it meets one: for each
// blend, into the window or into a bitmap, from a bitmap whose sides are or are not powers of two. With
// nothing kept from an earlier run, that took 40 ms and more in the first frame of each screen.
#pragma once

#include <array>
#include <memory>

#include "services/Canvas.h"

namespace stagekit {

/// Meets every kind of draw once, one kind a frame, so that no screen meets one for the first time and
/// no single frame meets them all. It draws a few pixels into a small bitmap of its own and into the top
/// left corner of the window, which the frame then paints over. It must not outlive the canvas.
class FirstDraws {
public:
    /// Draws the next kind, if any is left. The canvas may then be aimed anywhere.
    void drawNext(Canvas& canvas);

private:
    bool isOver() const;
    static constexpr int kPictures = 4;

    void makeBitmaps(Canvas& canvas);
    void freeBitmaps();

    std::unique_ptr<Bitmap> target_;
    std::array<std::unique_ptr<Bitmap>, kPictures> pictures_;
    int next_ = 0;
};

}  // namespace stagekit
