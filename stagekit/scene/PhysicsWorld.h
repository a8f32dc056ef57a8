// Bodies and their fixtures, in metres. The world only describes them: nothing here makes them move.
#pragma once

#include <deque>
#include <variant>
#include <vector>

#include "scene/Node.h"

namespace stagekit {

/// A piece of a body's outline, in the body's own space, and what it is made of.
struct Fixture {
    struct Circle {
        Vec2 centre;
        float radius = 0;
    };
    using Polygon = std::vector<Vec2>;

    /// A box around the body's origin, counter-clockwise.
    static Polygon box(Size size) {
        const Quad corners = Transform{}.apply(Rect::around({}, size));
        return {corners.begin(), corners.end()};
    }

    std::variant<Polygon, Circle> outline;
    float density = 1;
    float friction = 0.2f;
    float restitution = 0;
};

struct Body {
    enum Kind { Static, Dynamic };

    Kind kind = Static;
    Vec2 position;
    /// Marks a body that moves fast enough to pass through a thin one between two steps.
    bool isBullet = false;
    std::vector<Fixture> fixtures;
    /// What shows the body, if anything does.
    Ref<Node> node = nullptr;
};

class PhysicsWorld {
public:
    /// The reference stays good for as long as the world lives.
    Body& add(Body body) { return bodies_.emplace_back(std::move(body)); }
    const std::deque<Body>& bodies() const { return bodies_; }

private:
    std::deque<Body> bodies_;
};

}  // namespace stagekit
