/*
 * Turns picture names into shared textures in two steps. `load` reads the file, takes the size
 * from its header and hands the bytes to the decoder; `finishDecoded` later gives decoded pictures
 * their places in bitmaps, a limited amount per call. In between, a texture has a size but no
 * bitmap. The cache also lends out render targets, matched by exact size.
 */
#include "scene/Texture.h"

#include <algorithm>

#include "scene/Stage.h"

namespace stagekit {

Texture::Texture(std::string name, const Image& image) : name_(std::move(name)) {
    adopt(describe(image));
}

Texture::Texture(std::string name, Size size, std::shared_ptr<Decoding> decoding)
    : name_(std::move(name)), decoding_(std::move(decoding)), size_(size) {}

bool Texture::isDecoded() const {
    return !decoding_ || decoding_->isDone();
}

void Texture::finishDecoding() {
    if (!decoding_) return;
    Picture picture = std::exchange(decoding_, nullptr)->take();
    // The header's size goes first, so that a picture that fails to decode or finds no place ends
    // without size, like a missing one.
    size_ = {};
    adopt(std::move(picture));
    if (!part_.bitmap()) stage().files().reportMissing(name_);
}

void Texture::adopt(Picture picture) {
    const Image& image = picture.image;
    if (image.isEmpty()) return;
    part_ = stage().textures().place(image);
    if (!part_.bitmap()) return;
    size_ = {static_cast<float>(image.width), static_cast<float>(image.height)};
    coverage_ = std::move(picture.coverage);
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
        // The empty texture is cached too, so a missing picture is read and reported once, until
        // the cache forgets it.
        return make<Texture>(name, Image{});
    }
    auto texture = make<Texture>(name, size, decoder_.start(std::move(png), stage().canvas()));
    // A plain pointer, because `textures_` holds the reference: whatever drops the texture there
    // must remove it here too.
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
        // The budget is checked before a picture is counted, so the last one may overshoot it:
        // with 1,000,000 bytes, a picture of 512 by 512 at 4 bytes a pixel counts 1,048,576, and
        // the next waits for another call.
        if (finished >= bytes || !texture->isDecoded()) return false;
        // Counted first, since `finishDecoding` may leave the size at zero.
        finished += static_cast<std::size_t>(texture->size().width * texture->size().height) * sizeof(Pixel);
        texture->finishDecoding();
        return true;
    });
}

std::unique_ptr<Bitmap> TextureCache::takeTarget(Size size) {
    const auto spare = std::ranges::find(spareTargets_, size, [](const auto& entry) { return entry.first; });
    if (spare == spareTargets_.end()) return makeTarget(size);
    std::unique_ptr<Bitmap> bitmap = std::move(spare->second);
    spareTargets_.erase(spare);
    return bitmap;
}

void TextureCache::returnTarget(Size size, std::unique_ptr<Bitmap> bitmap) {
    if (bitmap) spareTargets_.emplace_back(size, std::move(bitmap));
}

// Makes at most one target a call, and none while pictures wait in `decoding_`. `targetsMade_`
// also counts those lent out: with `count` 2, two calls make two, and a third is made only when
// both are out.
void TextureCache::keepTargetsReady(Size size, int count) {
    if (!decoding_.empty() || size.width < 1 || size.height < 1) return;
    const auto isSpare = [size](const auto& entry) { return entry.first == size; };
    const bool isEnough = std::ranges::count(targetsMade_, size) >= count;
    if (isEnough && std::ranges::any_of(spareTargets_, isSpare)) return;
    returnTarget(size, makeTarget(size));
}

std::unique_ptr<Bitmap> TextureCache::makeTarget(Size size) {
    auto bitmap = stage().canvas().makeTarget(static_cast<int>(size.width), static_cast<int>(size.height));
    if (bitmap) targetsMade_.push_back(size);
    return bitmap;
}

Ref<Texture> loadTexture(const std::string& name) {
    return stage().textures().load(name);
}

}  // namespace stagekit
