#pragma once

#include "scene/Node.h"

namespace stagekit {

/// A sheet as large as the window. Its position is that of its bottom left corner, and it scales and
/// turns about its anchor, at first its centre, without moving.
class Layer : public Node {
public:
    Layer();

    Transform toParent() const override;
};

/// The root of all that the stage shows at one time.
class Scene : public Layer {};

}  // namespace stagekit
