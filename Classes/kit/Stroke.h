// Wearing a cover away along the finger's path.
#pragma once

#include <functional>

#include "scene/RenderTarget.h"
#include "scene/Sprite.h"

namespace tovaline {

using namespace stagekit;

/// Stamps the brush one unit apart from `from` towards `to`, and stops short of `to`. A stroke of one
/// unit or less stamps nothing and returns false. A large round brush leaves the same trail with far
/// fewer stamps: a `stride` of n keeps every nth, and the last.
bool stampStroke(RenderTarget* cover, Sprite* brush, Vec2 from, Vec2 to, int stride = 1);

/// Stamps the brush one unit apart from `from`, or just short of it, right up to `to`. Each stamp is
/// turned at random, which gives the stroke a rubbed edge.
void stampRoughStroke(RenderTarget* cover, Sprite* brush, Vec2 from, Vec2 to);

}  // namespace tovaline
