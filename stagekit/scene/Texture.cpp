#include "scene/Texture.h"

#include <algorithm>
#include <span>

#include "scene/Outline.h"
#include "scene/PictureParts.h"
#include "scene/Stage.h"

namespace stagekit {
namespace {

/// The box around every pixel that shows, one pixel wider all round because smoothing spreads them.
Rect findInk(const Image& image) {
    const auto shows = [](const Pixel& pixel) { return pixel.alpha != 0; };
    Rect ink;
    for (int row = 0; row < image.height; ++row) {
        const std::span line(&image.at(0, row), image.width);
        const auto first = std::find_if(line.begin(), line.end(), shows);
        if (first == line.end()) continue;
        const auto end = std::find_if(line.rbegin(), line.rend(), shows).base();
        ink = ink.unitedWith({static_cast<float>(first - line.begin() - 1),
                              static_cast<float>(image.height - row - 2), static_cast<float>(end - first + 2),
                              3});
    }
    const Rect fraction{ink.x / image.width, ink.y / image.height, ink.width / image.width,
                        ink.height / image.height};
    return fraction.clippedTo({0, 0, 1, 1});
}

}  // namespace

Texture::Texture(std::string name, const Image& image) : name_(std::move(name)) {
    if (image.isEmpty()) return;
    part_ = stage().textures().place(image);
    if (!part_.bitmap()) return;
    size_ = {static_cast<float>(image.width), static_cast<float>(image.height)};
    ink_ = findInk(image);
    outline_ = outlineOf(image);
    isOpaque_ = std::ranges::all_of(image.pixels, [](const Pixel& pixel) { return pixel.alpha == kOpaque; });
    opaqueParts_ = findOpaqueParts(image);
    inkParts_ = findInkParts(image);
}

Ref<Texture> TextureCache::load(const std::string& name) {
    Ref<Texture>& texture = textures_[name];
    if (!texture) {
        texture = make<Texture>(name, stage().canvas().decode(stage().files().asset(name)));
        if (!texture->bitmap()) stage().files().reportMissing(name);
    }
    return texture;
}

void TextureCache::clear() {
    textures_.clear();
    pages_.dropEmpty();
}

BitmapPart TextureCache::place(const Image& image) {
    return pages_.place(stage().canvas(), image);
}

void TextureCache::dropUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

std::unique_ptr<Bitmap> TextureCache::takeTarget(Size size) {
    const auto spare = std::ranges::find(spareTargets_, size, [](const auto& entry) { return entry.first; });
    if (spare == spareTargets_.end()) {
        return stage().canvas().makeTarget(static_cast<int>(size.width), static_cast<int>(size.height));
    }
    std::unique_ptr<Bitmap> bitmap = std::move(spare->second);
    spareTargets_.erase(spare);
    return bitmap;
}

void TextureCache::returnTarget(Size size, std::unique_ptr<Bitmap> bitmap) {
    if (bitmap) spareTargets_.emplace_back(size, std::move(bitmap));
}

Ref<Texture> loadTexture(const std::string& name) {
    return stage().textures().load(name);
}

}  // namespace stagekit
