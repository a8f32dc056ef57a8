// Bodies for a physics world, from points and sizes in design units.
#pragma once

#include "scene/PhysicsShapes.h"

namespace tovaline {

using namespace stagekit;

inline constexpr float kUnitsPerMetre = 32;

/// Adds a sprite to the parent, and for it a dynamic bullet body as large as its picture.
Body& AddBox(PhysicsWorld& world, Node* parent, const std::string& file, Vec2 point);
/// A static box that nothing shows.
Body& AddWall(PhysicsWorld& world, Vec2 centre, Size size);

PhysicsShapes LoadShapeFile(const std::string& file);
/// A bullet body with the fixtures of a named shape. An unknown name costs a warning and gives it none.
Body& AddShapedBody(PhysicsWorld& world, const PhysicsShapes& shapes, const std::string& name, Vec2 point,
                    Body::Kind kind);

}  // namespace tovaline
