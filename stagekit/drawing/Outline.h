// The shape around what a picture shows. Without a graphics card every pixel drawn costs, and most
// pictures are rounder than their boxes.
#pragma once

#include <cstddef>
#include <vector>

#include "core/Geometry.h"
#include "services/Image.h"

namespace stagekit {

/// Each corner beyond the fourth costs a triangle, and the renderer shades the blocks along each inner
/// edge twice. Past six corners the pixels saved cost more than they save.
inline constexpr std::size_t kMostOutlineCorners = 6;

/// A convex polygon inside the picture that holds every pixel that shows, and the pixel all round it
/// that smoothing reaches. Counter-clockwise, in fractions of the picture from its bottom left, and
/// starting with the side at the low end of the picture's longer axis. A long thin picture takes four
/// corners where these hold about as few pixels. Empty when nothing shows, or when no polygon of so few
/// corners fits.
std::vector<Vec2> outlineOf(const Image& image);

}  // namespace stagekit
