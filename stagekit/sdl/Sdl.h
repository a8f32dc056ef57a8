// Ownership of SDL's subsystems and objects.
#pragma once

#include <SDL.h>

#include <memory>

namespace stagekit::sdl {

template <auto destroy>
struct Destroy {
    template <class T>
    void operator()(T* object) const {
        destroy(object);
    }
};

template <class T, auto destroy>
using Owned = std::unique_ptr<T, Destroy<destroy>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Keeps one of SDL's subsystems running, if it starts at all.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), isUp_(SDL_InitSubSystem(flag) == 0) {}
    ~Subsystem() {
        if (isUp_) SDL_QuitSubSystem(flag_);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool isUp() const { return isUp_; }

private:
    Uint32 flag_;
    bool isUp_;
};

}  // namespace stagekit::sdl
