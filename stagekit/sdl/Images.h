// Pictures and fonts, read and written with SDL's libraries. The functions mirror `Canvas`.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/Geometry.h"

#include "services/Image.h"

namespace stagekit::sdl {

Image decodeImage(const std::filesystem::path& file);
Size measurePng(std::string_view png);
Image decodePng(std::string_view png);
std::string encodePng(const Image& image);
Image letterText(const std::string& text, const std::filesystem::path& font, float size);
std::filesystem::path findSystemFont(const std::string& family);

}  // namespace stagekit::sdl
