#include "sdl/Controls.h"

#include <SDL.h>

#include "scene/App.h"
#include "scene/Stage.h"

namespace stagekit::sdl {
namespace {

/// From fractions of the window, counted from its top left, to design units.
Vec2 toDesign(float across, float down) {
    return stage().windowSize().at({across, 1 - down});
}

template <class MouseEvent>
Vec2 mouseLocation(const MouseEvent& event) {
    int width = 1;
    int height = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(event.windowID)) SDL_GetWindowSize(window, &width, &height);
    return toDesign(static_cast<float>(event.x) / width, static_cast<float>(event.y) / height);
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
        case SDL_FINGERDOWN: press(finger.fingerId, toDesign(finger.x, finger.y)); break;
        case SDL_FINGERMOTION: move(finger.fingerId, toDesign(finger.x, finger.y)); break;
        case SDL_FINGERUP: release(finger.fingerId, toDesign(finger.x, finger.y)); break;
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

void Controls::press(Pointer pointer, Vec2 location) {
    if (holder_) return;
    holder_ = pointer;
    location_ = location;
    stage().input().touchDown(location);
}

void Controls::move(Pointer pointer, Vec2 location) {
    if (holder_ != pointer || location == location_) return;
    location_ = location;
    hasMoved_ = true;
}

void Controls::release(Pointer pointer, Vec2 location) {
    if (holder_ != pointer) return;
    deliverMove();
    holder_.reset();
    hasMoved_ = false;
    stage().input().touchUp(location);
}

void Controls::endTouch() {
    if (holder_) release(*holder_, location_);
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
