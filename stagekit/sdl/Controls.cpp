#include "sdl/Controls.h"

#include <SDL.h>

#include <algorithm>

#include "scene/App.h"
#include "scene/Stage.h"

namespace stagekit::sdl {
namespace {

/// A point of the window from fractions of its width and height, counted from its top left.
Vec2 inPixels(float across, float down) {
    return stage().canvas().size().at({across, down});
}

/// The mouse counts in the desktop's points, which a dense display packs with several pixels each. A
/// point stands for the middle of its pixels, so that the first one beside the frame is a bar's.
template <class MouseEvent>
Vec2 mouseLocation(const MouseEvent& event) {
    const Size pixels = stage().canvas().size();
    int width = static_cast<int>(pixels.width);
    int height = static_cast<int>(pixels.height);
    if (SDL_Window* window = SDL_GetWindowFromID(event.windowID)) SDL_GetWindowSize(window, &width, &height);
    return inPixels((static_cast<float>(event.x) + 0.5f) / static_cast<float>(std::max(width, 1)),
                    (static_cast<float>(event.y) + 0.5f) / static_cast<float>(std::max(height, 1)));
}

}  // namespace

bool Controls::poll() {
    mayDeliverMove_ = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        handle(event);
    }
    deliverMove();
    return true;
}

void Controls::handle(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) press(kMouse, mouseLocation(event.button));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) release(kMouse, mouseLocation(event.button));
            break;
        case SDL_MOUSEMOTION: move(kMouse, mouseLocation(event.motion)); break;
        case SDL_FINGERDOWN: press(finger.fingerId, inPixels(finger.x, finger.y)); break;
        case SDL_FINGERMOTION: move(finger.fingerId, inPixels(finger.x, finger.y)); break;
        case SDL_FINGERUP: release(finger.fingerId, inPixels(finger.x, finger.y)); break;
        case SDL_KEYUP:
            // The menu screens take any key for "back", so no other key may get through.
            if (event.key.keysym.sym == SDLK_ESCAPE) stage().input().keyUp(kBackKey);
            break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        default: break;
    }
}

void Controls::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: endTouch(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            endTouch();
            setInBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: setInBackground(false); break;
        default: break;
    }
}

// A touch that begins on a bar is no touch at all, while one that began on the frame and slides off
// keeps to the frame's edge until it ends.
void Controls::press(Pointer pointer, Vec2 pixel) {
    const Letterbox window = stage().letterbox();
    if (holder_ || !window.covers(pixel)) return;
    holder_ = pointer;
    location_ = window.toSpace(pixel);
    stage().input().touchDown(location_);
}

void Controls::move(Pointer pointer, Vec2 pixel) {
    if (holder_ != pointer) return;
    const Vec2 location = stage().letterbox().toSpace(pixel);
    if (location == location_) return;
    location_ = location;
    hasMoved_ = true;
}

void Controls::release(Pointer pointer, Vec2 pixel) {
    if (holder_ == pointer) lift(stage().letterbox().toSpace(pixel));
}

void Controls::lift(Vec2 location) {
    deliverMove();
    holder_.reset();
    hasMoved_ = false;
    stage().input().touchUp(location);
}

void Controls::endTouch() {
    if (holder_) lift(location_);
}

// The game counts its progress in move events, so a fast mouse must not send more than a finger would.
void Controls::deliverMove() {
    if (!hasMoved_ || !std::exchange(mayDeliverMove_, false)) return;
    hasMoved_ = false;
    stage().input().touchMove(location_);
}

void Controls::setInBackground(bool inBackground) {
    if (std::exchange(isInBackground_, inBackground) == inBackground || !App::current()) return;
    if (inBackground) {
        App::current()->enterBackground();
    } else {
        App::current()->enterForeground();
    }
}

}  // namespace stagekit::sdl
