// The stock of actions. Times are in seconds. An action reads the value that it starts from when it
// starts, not when it is made, and it runs on one node only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "motion/Action.h"

namespace stagekit {

// Gradual changes.
Ref<Action> moveTo(float seconds, Vec2 position);
Ref<Action> moveBy(float seconds, Vec2 offset);
Ref<Action> jumpBy(float seconds, Vec2 offset, float height, int jumps);
Ref<Action> scaleTo(float seconds, float scale);
Ref<Action> scaleTo(float seconds, float scaleX, float scaleY);
/// Turns the short way round.
Ref<Action> rotateTo(float seconds, float degrees);
Ref<Action> rotateBy(float seconds, float degrees);
Ref<Action> fadeTo(float seconds, int opacity);
Ref<Action> fadeIn(float seconds);
Ref<Action> fadeOut(float seconds);
/// Hides and shows the node `times` times, and leaves it as it found it.
Ref<Action> blink(float seconds, int times);
/// Shows the pictures on a sprite one after another, and keeps the last.
Ref<Action> animate(const std::vector<std::string>& pictures, float secondsPerFrame);
/// Fills a bar meter. When it is repeated, a full meter starts over.
Ref<Action> fillTo(float seconds, float percentage);
Ref<Action> delay(float seconds);

// Changes that take no time.
Ref<Action> call(std::function<void()> callback);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> place(Vec2 position);
Ref<Action> removeSelf();

// Actions made of actions.
Ref<Action> sequence(std::vector<Ref<Action>> steps);
template <class... Rest>
Ref<Action> sequence(Ref<Action> first, Rest... rest) {
    return sequence(std::vector<Ref<Action>>{std::move(first), std::move(rest)...});
}
/// All at once; it lasts as long as the longest.
Ref<Action> spawn(std::vector<Ref<Action>> parts);
template <class... Rest>
Ref<Action> spawn(Ref<Action> first, Rest... rest) {
    return spawn(std::vector<Ref<Action>>{std::move(first), std::move(rest)...});
}
Ref<Action> repeat(Ref<Action> round, std::uint32_t times);
Ref<Action> forever(Ref<Action> round);
Ref<Action> easeSineIn(Ref<Action> action);
Ref<Action> easeSineOut(Ref<Action> action);
/// Overshoots its end and settles back.
Ref<Action> easeBackOut(Ref<Action> action);
Ref<Action> tagged(int tag, Ref<Action> action);

}  // namespace stagekit
