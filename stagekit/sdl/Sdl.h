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

/// SDL learns what the processor can do the first time it is asked, and a thread that asks while another
/// is still learning may be told that it can do nothing special. SDL's audio chooses its converters once,
/// from that answer, and then finds none to turn a sound into the mixer's format: every sound of the
/// process goes missing. Asked once before a subsystem can start a thread, it learns it whole.
inline void learnWhatTheProcessorCanDo() {
    SDL_HasSSE2();
}

/// Keeps one of SDL's subsystems running, if it starts at all.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag)
        : flag_(flag), isUp_((learnWhatTheProcessorCanDo(), SDL_InitSubSystem(flag) == 0)) {}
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
