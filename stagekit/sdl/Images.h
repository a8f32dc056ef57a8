// Pictures and fonts, read and written with SDL's libraries. The functions mirror `Canvas`.
#pragma once

#include <filesystem>
#include <string>

#include "services/Image.h"

namespace stagekit::sdl {

Image decodeImage(const std::filesystem::path& file);
std::string encodePng(const Image& image);
Image letterText(const std::string& text, const std::filesystem::path& font, float size);
std::filesystem::path findSystemFont(const std::string& family);

}  // namespace stagekit::sdl
