#pragma once

#include <vector>

#include "scene/Node.h"

namespace stagekit {

/// Hands one touch at a time, and released keys, to the listeners of a scene, topmost first.
class Dispatcher {
public:
    /// One switch for the whole process. No scene change resets it.
    void setEnabled(bool enabled) { isEnabled_ = enabled; }
    bool isEnabled() const { return isEnabled_; }

    /// The scene that new touches and keys go to; null while there is none to play with.
    void setScene(Node* scene) { scene_ = scene; }

    void touchDown(Vec2 location);
    void touchMove(Vec2 location);
    void touchUp(Vec2 location);
    void keyUp(int keyCode);

private:
    std::vector<Ref<Node>> listenersTopmostFirst() const;
    bool canHear(const Node& node) const { return isEnabled_ && node.isOnStage(); }
    void forgetTouch();

    bool isEnabled_ = true;
    Node* scene_ = nullptr;
    Touch touch_;
    std::vector<Ref<Node>> claimants_;
};

}  // namespace stagekit
