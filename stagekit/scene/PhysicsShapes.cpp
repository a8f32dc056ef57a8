/*
 * Reads named lists of fixtures from a plist, scaling positions and radii from design units to
 * metres: at 32 units a metre, a radius of 64 becomes 2. One entry that cannot be read voids the
 * whole file.
 */
#include "scene/PhysicsShapes.h"

#include <optional>

#include "scene/Stage.h"
#include "services/Plist.h"

namespace stagekit {
namespace {

constexpr std::size_t kFewestCorners = 3;

std::optional<Fixture> readFixture(const Plist& entry, float unitsPerMetre) {
    const auto pointOf = [=](const Plist& point) {
        return Vec2{point["x"].number(), point["y"].number()} / unitsPerMetre;
    };
    Fixture fixture;
    // A missing, zero or negative radius falls through to the corners, while a positive one wins
    // even if corners are given too.
    if (const float radius = entry["radius"].number(); radius > 0) {
        fixture.outline = Fixture::Circle{pointOf(entry), radius / unitsPerMetre};
    } else if (entry["corners"].size() >= kFewestCorners) {
        Fixture::Polygon corners;
        for (const Plist& corner : entry["corners"].items()) corners.push_back(pointOf(corner));
        fixture.outline = std::move(corners);
    } else {
        return std::nullopt;
    }
    // The fixture's own initial value stands in for a missing key.
    fixture.density = entry["density"].number(fixture.density);
    fixture.friction = entry["friction"].number(fixture.friction);
    fixture.restitution = entry["restitution"].number(fixture.restitution);
    return fixture;
}

}  // namespace

PhysicsShapes loadPhysicsShapes(const std::string& file, float unitsPerMetre) {
    const Plist root = Plist::load(stage().files(), file);
    PhysicsShapes shapes;
    for (const Plist& shape : root.items()) {
        for (const Plist& entry : shape.items()) {
            const auto fixture = readFixture(entry, unitsPerMetre);
            if (!fixture) {
                stage().files().reportMissing(file);
                return {};
            }
            // Appends, so two shapes with the same name merge, and a name without entries gets no
            // shape.
            shapes[shape.key()].push_back(*fixture);
        }
    }
    return shapes;
}

}  // namespace stagekit
