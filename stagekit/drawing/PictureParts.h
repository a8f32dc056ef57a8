#pragma once

#include <vector>

#include "core/Geometry.h"
#include "services/Image.h"

namespace stagekit {

/// Boxes of the picture that hide whatever lies behind them, in fractions of the picture from its bottom
/// left. Smoothing blends each point with the pixels around it, so a box keeps clear of every pixel that
/// is not wholly opaque by half a pixel and more. None when the picture has no such part, and none for a
/// large picture that is not opaque all over.
std::vector<Rect> findOpaqueParts(const Image& image);

/// Boxes, in the same fractions, outside which the picture changes nothing where it is painted over
/// something: bands of rows, each as wide as the pixels that show in it and beside it. A large picture
/// gets one box, the whole of it.
std::vector<Rect> findInkParts(const Image& image);

}  // namespace stagekit
