// Named shapes, read from a plist that holds an array of fixtures under each name.
//
// A fixture is a circle, {radius, x, y}, or a polygon, {corners}: an array of at least three {x, y}.
// Either may add density, friction and restitution. Lengths are in design units.
#pragma once

#include <map>
#include <string>

#include "scene/PhysicsWorld.h"

namespace stagekit {

/// The fixtures of each shape, in metres.
using PhysicsShapes = std::map<std::string, std::vector<Fixture>>;

/// A missing or broken file is reported and gives no shapes.
PhysicsShapes loadPhysicsShapes(const std::string& file, float unitsPerMetre);

}  // namespace stagekit
