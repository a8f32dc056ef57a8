/*
 * Sizes a sheet to the window at construction and places it by its corner.
 */
#include "scene/Layer.h"

#include "scene/Stage.h"

namespace stagekit {

Layer::Layer() {
    setSize(stage().windowSize());
    setAnchor({0.5f, 0.5f});
}

Transform Layer::toParent() const {
    // With size 800 by 600, anchor (0.5, 0.5) and position (0, 0), the pivot and the centre both
    // lie at (400, 300).
    const Vec2 pivot = size().at(anchor());
    return Transform::placing(position() + pivot, rotation(), scale(), pivot);
}

}  // namespace stagekit
