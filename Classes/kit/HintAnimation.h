#pragma once

#include "kit/Factories.h"
#include "scene/Sprite.h"

namespace tovaline {

/// The hint layer shows where to act, with a blinking hand and a pulsing ring. Showing one that already
/// shows starts it again at the new point.
class HintAnimation : public Layer, public Factories<HintAnimation> {
public:
    bool init();

    /// The hand blinks from now on, but has no size until the delay is over.
    void BlinkHint(Vec2 point, float delaySeconds);
    void BlinkHint(Vec2 point);
    /// The hand shows a swipe from the first point to the second.
    void OneWayHintAnimation(float delaySeconds, float x1, float y1, float x2, float y2, int times,
                             int moveSeconds);
    /// The hand shows a rub between the two points.
    void TwoWayHintAnimation(float delaySeconds, float x1, float y1, float x2, float y2, int times,
                             int moveSeconds);
    void HideHint();

    void RoundHint(Vec2 point, float delaySeconds);
    void RoundHint_small(Vec2 point, float delaySeconds);
    void HideRoundHint();

    // Effects for any node. All but `setRotateEffect` stop every action of the node first.
    void setRotateEffect(Node* node, float unused = 0);
    void stopRotateEffect(Node* node, float unused = 0);
    void setScalingEffect(Node* node);
    void setScalingEffect(Node* node, float delaySeconds);
    void StopScalingEffect(Node* node);
    void ToolPut(Node* node);

    /// Open to screens that want a ring of their own look.
    Sprite* hintRing = nullptr;

private:
    struct RingScales {
        float first;
        float small;
        float large;
    };

    Sprite* addParked(const char* picture);
    void restartHand(Vec2 point);
    void pulseRing(Vec2 point, float delaySeconds, RingScales scales);
    void scale_start();

    Sprite* hintHand = nullptr;
    Ref<Node> nodeToScale;
};

}  // namespace tovaline
