#pragma once

#include <string>

#include "core/Ref.h"
#include "drawing/Texture.h"

namespace stagekit {

/// A picture from the stage's cache: see `TextureCache::load`.
Ref<Texture> loadTexture(const std::string& name);

/// A picture made in memory, such as lettering, placed among the stage's pictures.
Ref<Texture> textureOf(const std::string& name, const Image& image);

}  // namespace stagekit
