#pragma once

#include <functional>

#include "core/Geometry.h"

namespace stagekit {

/// The finger on the glass, in the window's design units.
struct Touch {
    Vec2 location;
    /// Where it was at the event before.
    Vec2 previous;
};

struct TouchListener {
    /// Returns whether the listener claims the touch. Only then does it hear of the rest.
    std::function<bool(const Touch&)> began = {};
    std::function<void(const Touch&)> moved = {};
    std::function<void(const Touch&)> ended = {};
    /// In place of `ended`, when the release cannot be delivered.
    std::function<void()> forgotten = {};
    /// Whether a claimed touch is kept from the listeners underneath.
    bool swallows = false;
};

/// Hears of released keys.
using KeyListener = std::function<void(int keyCode)>;

inline constexpr int kBackKey = 6;

}  // namespace stagekit
