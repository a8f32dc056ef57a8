// Small movements that draw the eye. None of them stops what the node is already doing.
#pragma once

#include "scene/Sprite.h"

namespace tovaline {

using namespace stagekit;

/// The action tag of the pulses.
inline constexpr int kPulseTag = 5556;

/// One pulse, ending at the layout scale.
void ScaleInOutEffectOnce(Node* node);
/// A slow pulse about the layout scale, for ever.
void ScaleInOutEffect(Node* node);
/// The same about the node's own scale and after a delay, unless the node pulses already.
void ScaleInOutEffect(Node* node, float delaySeconds);
/// One springy pulse.
void TapEffect(Node* node);
void MoveToPositionEffect(Node* node, Vec2 point, float delaySeconds);
/// The tool glides to the point and vanishes, and its icon shows again.
void ToolBackToPositionEffect(Node* tool, Node* icon, Vec2 point, float delaySeconds);

/// Squash and stretch.
class MyEffect {
public:
    MyEffect() = delete;

    /// Leaves the sprite at 85 % of its height, which is a true shape on an unsquashed screen.
    static void ShakingJelly(Sprite* sprite, float stepSeconds, float delaySeconds);
    static void BouncingJelly(Sprite* sprite, float stepSeconds, float delaySeconds);
    static void SmartJelly(Sprite* sprite, float restoreSeconds, float squashSeconds);
    static void SimpleJelly(Sprite* sprite, float stepSeconds, float unused);
};

}  // namespace tovaline
