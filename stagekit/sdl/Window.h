#pragma once

#include <memory>
#include <string>

#include "services/Canvas.h"

namespace stagekit::sdl {

// Both throw `std::runtime_error`, with a line for the user, when there is no display or no OpenGL.

/// A resizable window on the desktop, as large as fits the display at the given shape. At any other
/// shape that the user gives it, it shows a frame of this shape, with bars beside it.
std::unique_ptr<Canvas> openWindow(const std::string& title, const ContextAttributes& attributes, Size shape,
                                   const std::filesystem::path& icon = {});

/// The same renderer and the same pixels, with no display. Without a shape the frame is the whole window.
std::unique_ptr<Canvas> openOffscreen(const std::string& title, const ContextAttributes& attributes,
                                      Size pixels, Size shape = {});

}  // namespace stagekit::sdl
