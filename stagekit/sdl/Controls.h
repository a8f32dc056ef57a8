#pragma once

#include <cstdint>
#include <optional>

#include "core/Geometry.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace stagekit::sdl {

/// Turns the desktop's events into what a phone would send: one touch at a time, the back key, and
/// trips to the background.
class Controls {
public:
    /// Takes all waiting events, once a frame. Returns false when the user closes the game.
    bool poll();

private:
    /// The mouse, or a finger by its id.
    using Pointer = std::int64_t;
    static constexpr Pointer kMouse = -1;

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    // Each takes a point of the window in pixels from its top left.
    void press(Pointer pointer, Vec2 pixel);
    void move(Pointer pointer, Vec2 pixel);
    void release(Pointer pointer, Vec2 pixel);
    void lift(Vec2 location);
    void endTouch();
    void deliverMove();
    void setInBackground(bool inBackground);

    std::optional<Pointer> holder_;
    /// In design units.
    Vec2 location_;
    bool hasMoved_ = false;
    bool mayDeliverMove_ = true;
    bool isInBackground_ = false;
};

}  // namespace stagekit::sdl
