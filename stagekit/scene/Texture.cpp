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
    adopt(image);
}

Texture::Texture(std::string name, Size size, std::shared_ptr<Decoding> decoding)
    : name_(std::move(name)), decoding_(std::move(decoding)), size_(size) {}

bool Texture::isDecoded() const {
    return !decoding_ || decoding_->isDone();
}

void Texture::finishDecoding() {
    if (!decoding_) return;
    const Image image = std::exchange(decoding_, nullptr)->take();
    size_ = {};
    adopt(image);
    if (!part_.bitmap()) stage().files().reportMissing(name_);
}

void Texture::adopt(const Image& image) {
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
    if (!texture) texture = startLoading(name);
    return texture;
}

// The file is read and its header checked at once, so that a sprite knows its size when it is made and
// a missing or cut-off picture is reported as it is asked for. Only the pixels come later.
Ref<Texture> TextureCache::startLoading(const std::string& name) {
    std::string png = stage().files().read(name);
    const Size size = stage().canvas().measurePng(png);
    if (size == Size{}) {
        stage().files().reportMissing(name);
        return make<Texture>(name, Image{});
    }
    auto texture = make<Texture>(name, size, decoder_.start(std::move(png), stage().canvas()));
    decoding_.push_back(texture.get());
    return texture;
}

void TextureCache::clear() {
    textures_.clear();
    decoding_.clear();
    pages_.dropEmpty();
}

BitmapPart TextureCache::place(const Image& image) {
    return pages_.place(stage().canvas(), image);
}

void TextureCache::dropUnused() {
    std::erase_if(textures_, [this](const auto& entry) {
        if (entry.second->referenceCount() > 1) return false;
        std::erase(decoding_, entry.second.get());
        return true;
    });
}

void TextureCache::finishDecoded(std::size_t bytes) {
    std::size_t finished = 0;
    std::erase_if(decoding_, [&](Texture* texture) {
        if (finished >= bytes || !texture->isDecoded()) return false;
        finished += static_cast<std::size_t>(texture->size().width * texture->size().height) * sizeof(Pixel);
        texture->finishDecoding();
        return true;
    });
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
