#pragma once

#include <span>
#include <vector>

#include "core/Geometry.h"
#include "services/Canvas.h"

namespace stagekit {

/// Adds the triangles of a convex polygon whose `count` corners start at vertex `first`, in order: a strip
/// that zigzags from the first side to the far end. The renderer shades the blocks along an inner edge
/// once for each triangle, so the inner edges should be short ones, across the polygon.
void addStrip(int first, int count, std::vector<int>& corners);

/// The part of a convex polygon of one tint that lies inside an upright box, as its corners in the same
/// order, into `part`. Each new corner shows what the polygon shows there, and lies on the box's edge
/// exactly, so that parts cut along one edge meet without a gap. Fewer than three corners when they
/// share nothing. `scratch` is room for the work.
void cutToBox(std::span<const Vertex> polygon, const Rect& box, std::vector<Vertex>& part,
              std::vector<Vertex>& scratch);

}  // namespace stagekit
