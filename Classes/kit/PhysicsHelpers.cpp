/*
 * Builds physics bodies from design units, dividing each point and size by the same 32 units per
 * metre. Boxes get their outline from a sprite or a given size, while shaped bodies take theirs
 * from a loaded shape file.
 */
#include "kit/PhysicsHelpers.h"

#include "core/Log.h"
#include "kit/Builders.h"
#include "kit/Layout.h"

namespace tovaline {
namespace {

constexpr int kBoxZ = 10;

Fixture::Polygon boxInMetres(Size size) {
    return Fixture::box({size.width / kUnitsPerMetre, size.height / kUnitsPerMetre});
}

}  // namespace

Body& AddBox(PhysicsWorld& world, Node* parent, const std::string& file, Vec2 point) {
    // The sprite gets the point in design units and the body gets it in metres: 320 becomes 10.
    Sprite* sprite = createSprite(parent, file, point, kBoxZ);
    setLayoutScale(sprite);
    return world.add({.kind = Body::Dynamic,
                      .position = point / kUnitsPerMetre,
                      .isBullet = true,
                      .fixtures = {Fixture{.outline = boxInMetres(sprite->size())}},
                      .node = Ref(sprite)});
}

Body& AddWall(PhysicsWorld& world, Vec2 centre, Size size) {
    const Fixture wall{.outline = boxInMetres(size), .density = 1, .friction = 1, .restitution = 0.1f};
    return world.add({.kind = Body::Static, .position = centre / kUnitsPerMetre, .fixtures = {wall}});
}

PhysicsShapes LoadShapeFile(const std::string& file) {
    // Outlines are loaded with the scale that the positions use, so the two stay in proportion.
    return loadPhysicsShapes(file, kUnitsPerMetre);
}

Body& AddShapedBody(PhysicsWorld& world, const PhysicsShapes& shapes, const std::string& name, Vec2 point,
                    Body::Kind kind) {
    // The body joins the world bare and gets its fixtures through the returned reference.
    Body& body =
        world.add({.kind = kind, .position = point / kUnitsPerMetre, .isBullet = true, .fixtures = {}});
    if (const auto shape = shapes.find(name); shape != shapes.end()) {
        // This copies the fixtures, so one loaded file can serve many bodies.
        body.fixtures = shape->second;
    } else {
        logWarning("There is no physics shape \"%s\"", name.c_str());
    }
    return body;
}

}  // namespace tovaline
