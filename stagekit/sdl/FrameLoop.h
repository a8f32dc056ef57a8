#pragma once

namespace stagekit::sdl {

/// Plays the stage in real time, sleeping between frames, until the window is closed.
void runFrameLoop();

}  // namespace stagekit::sdl
