/*
 * Turns picture files into textures, shares each by name, and spreads the cost of decoding. A load
 * reads the file and its header, reserves a place of that size and starts the decoder, so a
 * texture has a size before it has pixels. Textures in that state wait in `decoding_` until
 * `finishDecoded` moves their pixels into the reserved places. Pictures queued ahead take the same
 * path, but only while nothing else is decoding, and they fail silently. Drawing targets are kept
 * separately, as spares found again by exact size.
 */
#include "drawing/Texture.h"

#include <algorithm>

namespace stagekit {

namespace {

Size sizeOf(const Image& image) {
    return {static_cast<float>(image.width), static_cast<float>(image.height)};
}

}  // namespace

Texture::Texture(TextureCache& cache, std::string name, const Image& image) : name_(std::move(name)) {
    if (image.isEmpty()) return;
    part_ = cache.place(image);
    keep(describe(image));
}

// Until `finishDecoding` has run, the size is the one from the header and the texture needs its
// cache alive.
Texture::Texture(TextureCache& cache, std::string name, Size size, std::shared_ptr<Decoding> decoding,
                 BitmapPart place)
    : name_(std::move(name)),
      cache_(&cache),
      decoding_(std::move(decoding)),
      size_(size),
      part_(std::move(place)) {}

// True also for a texture that never had anything to decode. It says nothing of whether the pixels
// have been put in place.
bool Texture::isDecoded() const {
    return !decoding_ || decoding_->isDone();
}

void Texture::finishDecoding(bool reportsBroken) {
    if (!decoding_) return;
    cache_->decoder_.helpWith(*decoding_);
    // Taking the decoding out leaves null behind, so a second call returns at the top.
    Picture picture = std::exchange(decoding_, nullptr)->take();
    // A picture that did not decode to the size of its header gives its place back.
    if (sizeOf(picture.image) == std::exchange(size_, {})) {
        cache_->fill(part_, picture.image);
    } else {
        part_ = {};
    }
    // `size_` was zeroed by the comparison above, and `keep` sets it again only when there is a
    // bitmap. A broken picture therefore ends with a size of zero.
    keep(std::move(picture));
    if (!part_.bitmap() && reportsBroken) cache_->files_.reportMissing(name_);
    cache_ = nullptr;
}

void Texture::keep(Picture picture) {
    if (!part_.bitmap()) return;
    size_ = sizeOf(picture.image);
    coverage_ = std::move(picture.coverage);
}

Ref<Texture> TextureCache::load(const std::string& name) {
    Ref<Texture>& texture = textures_[name];
    if (!texture) {
        texture = startLoading(name);
    } else if (!loadedAhead_.empty()) {
        // Once asked for, the texture loses the extra reference that kept `dropUnused` away, and a
        // failure to decode it is reported.
        std::erase(loadedAhead_, texture);
    }
    return texture;
}

// The file is read and its header checked at once, so that a sprite knows its size when it is made and
// a missing or cut-off picture is reported as it is asked for. Only the pixels come later.
Ref<Texture> TextureCache::startLoading(const std::string& name) {
    std::string png = files_.read(name, kLargestPictureFile);
    const Size size = canvas_->measurePng(png);
    if (size == Size{}) {
        files_.reportMissing(name);
        return make<Texture>(name, madeSizeOf(name));
    }
    return startDecoding(name, std::move(png), size);
}

Ref<Texture> TextureCache::startLoadingUnasked(const std::string& name) {
    const std::optional<std::uintmax_t> bytes = files_.sizeOf(name);
    if (!bytes || *bytes > kLargestPictureFile) return nullptr;
    std::string png = files_.read(name, kLargestPictureFile);
    const Size size = canvas_->measurePng(png);
    if (size == Size{}) return nullptr;
    return startDecoding(name, std::move(png), size);
}

Ref<Texture> TextureCache::startDecoding(const std::string& name, std::string png, Size size) {
    BitmapPart place =
        pages_.reserve(*canvas_, static_cast<int>(size.width), static_cast<int>(size.height));
    auto texture =
        make<Texture>(*this, name, size, decoder_.start(std::move(png), *canvas_), std::move(place));
    // A plain pointer that owns nothing: whatever drops a texture from the cache must take it out
    // of here too, as `dropUnused` does.
    decoding_.push_back(texture.get());
    return texture;
}

void TextureCache::clear() {
    toLoadAhead_.clear();
    loadedAhead_.clear();
    textures_.clear();
    decoding_.clear();
    pages_.dropEmpty();
}

Size TextureCache::madeSizeOf(const std::string& name) const {
    const auto found = madeSizes_.find(name);
    return found == madeSizes_.end() ? Size{} : found->second;
}

BitmapPart TextureCache::place(const Image& image) {
    return pages_.place(*canvas_, image);
}

void TextureCache::fill(BitmapPart& part, const Image& image) {
    Pages::fill(*canvas_, part, image);
}

void TextureCache::dropUnused() {
    std::erase_if(textures_, [this](const auto& entry) {
        // A count of one is the map's own reference. Textures loaded ahead have a second one in
        // `loadedAhead_`, so they stay.
        if (entry.second->referenceCount() > 1) return false;
        std::erase(decoding_, entry.second.get());
        return true;
    });
}

void TextureCache::finishDecoded(std::size_t bytes) {
    std::size_t finished = 0;
    std::vector<std::string> broken;
    const auto isLoadedAhead = [this](const Texture* texture) {
        return std::ranges::find(loadedAhead_, texture, &Ref<Texture>::get) != loadedAhead_.end();
    };
    std::erase_if(decoding_, [&](Texture* texture) {
        // The limit is checked before each picture, so the last may overshoot it: with a limit of
        // 100 bytes and pictures of 60, two are finished and the third waits.
        if (finished >= bytes || !texture->isDecoded()) return false;
        // Counted before finishing, which can set the size to zero.
        finished += static_cast<std::size_t>(texture->size().width * texture->size().height) * sizeof(Pixel);
        const bool isUnasked = isLoadedAhead(texture);
        texture->finishDecoding(!isUnasked);
        if (isUnasked && !texture->hasPixels()) broken.push_back(texture->name());
        return true;
    });
    // Whoever asks for a broken one reads it again, and hears that it is broken.
    for (const std::string& name : broken) {
        std::erase_if(loadedAhead_, [&](const Ref<Texture>& texture) { return texture->name() == name; });
        textures_.erase(name);
    }
}

void TextureCache::loadAhead(std::vector<std::string> names) {
    toLoadAhead_.insert(toLoadAhead_.end(), std::make_move_iterator(names.begin()),
                        std::make_move_iterator(names.end()));
}

void TextureCache::continueLoadingAhead() {
    // A successful start fills `decoding_` and ends the loop, so one picture is under way at a
    // time. Names already loaded or unreadable are passed over.
    while (decoding_.empty() && !toLoadAhead_.empty()) {
        const std::string name = std::move(toLoadAhead_.front());
        toLoadAhead_.erase(toLoadAhead_.begin());
        if (textures_.contains(name)) continue;
        if (Ref<Texture> texture = startLoadingUnasked(name)) {
            textures_.emplace(name, texture);
            loadedAhead_.push_back(std::move(texture));
        }
    }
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

void TextureCache::keepTargetsReady(Size size, int count) {
    if (!decoding_.empty() || size.width < 1 || size.height < 1) return;
    const auto isSpare = [size](const auto& entry) { return entry.first == size; };
    // `targetsMade_` counts targets in use as well as spares. With a `count` of 3, three calls
    // make three, one each; later calls make another only when no spare is left.
    const bool isEnough = std::ranges::count(targetsMade_, size) >= count;
    if (isEnough && std::ranges::any_of(spareTargets_, isSpare)) return;
    returnTarget(size, makeTarget(size));
}

std::unique_ptr<Bitmap> TextureCache::makeTarget(Size size) {
    auto bitmap = canvas_->makeTarget(static_cast<int>(size.width), static_cast<int>(size.height));
    if (bitmap) targetsMade_.push_back(size);
    return bitmap;
}

}  // namespace stagekit
