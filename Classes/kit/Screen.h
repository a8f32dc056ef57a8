#pragma once

#include "kit/Factories.h"
#include "kit/Globals.h"
#include "kit/Layout.h"
#include "motion/Actions.h"
#include "scene/Sprite.h"
#include "scene/Stage.h"

namespace tovaline {

/// The round fade between menu screens and between activities.
inline constexpr float kFadeSeconds = 1;

/// The frame of every screen: one touch, the back key, and the switch that holds both off.
class Screen : public Layer {
public:
    // The dispatch switch is one for the process, so every screen switches it on when it is ready.
    void Touch_Enable() { stage().input().setEnabled(true); }
    void Touch_Disable() { stage().input().setEnabled(false); }
    /// A touch pause: dispatch goes off now and comes back after `seconds`.
    void SettouchEnableWithDuration(float seconds);

    /// From now on released keys reach `onKeyReleased`.
    void EnabledKeyBack();

protected:
    /// From now on the screen claims every touch. `touchPoint` is set before each handler is called.
    void claimTouches();
    virtual void onTouchesBegan(const Touch& /*touch*/) {}
    virtual void onTouchesMoved(const Touch& /*touch*/) {}
    virtual void onTouchesEnded(const Touch& /*touch*/) {}
    virtual void onKeyReleased(int /*keyCode*/) {}

    /// Whether `touchPoint` lies in the node's box. Visibility plays no part.
    bool isTouching(const Node* node) const { return node->box().contains(touchPoint); }
    /// Writes `touchPoint` to the log, ready to be pasted into a layout.
    void logTouchPoint() const;

    /// What the back key does before it leaves: the promotion button, input, the layer's timers and
    /// actions and all effects stop. The music plays on.
    void shutDown();

    /// The touch being handled, in the layer's own coordinates.
    Vec2 touchPoint;
};

}  // namespace tovaline
