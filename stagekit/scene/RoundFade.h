#pragma once

#include "scene/Layer.h"

namespace stagekit {

/// The scene between two scenes: a circle closes on the old one and opens on the new. Both keep running.
class RoundFade : public Scene {
public:
    RoundFade(float seconds, const Ref<Scene>& outgoing, const Ref<Scene>& incoming);

    bool isOver() const { return !curtain_->isRunningAction(); }
    /// Gives up the new scene, still running.
    Ref<Scene> releaseIncoming();

private:
    Scene* incoming_;
    Node* curtain_;
};

}  // namespace stagekit
