#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Ref.h"
#include "drawing/Decoder.h"
#include "drawing/Pages.h"
#include "services/Canvas.h"
#include "services/Files.h"

namespace stagekit {

class TextureCache;

/// The width and height that each picture was made with, by the name of its file.
using PictureSizes = std::unordered_map<std::string, Size>;

/// A picture to draw. One pixel is one design unit.
class Texture : public Counted {
public:
    /// A picture made in memory, placed by the cache. An empty image gives a texture without size,
    /// which draws nothing.
    Texture(TextureCache& cache, std::string name, const Image& image);
    /// A picture that is still being decoded, with the size that its file gives and the place that its
    /// pixels will take. The cache must outlive the decoding.
    Texture(TextureCache& cache, std::string name, Size size, std::shared_ptr<Decoding> decoding,
            BitmapPart place);
    /// A picture that cannot be read, with the size that it was made with: a control that shows it still
    /// takes touches where it stands, and draws nothing.
    Texture(std::string name, Size size) : name_(std::move(name)), size_(size) {}

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    // These wait for the picture the first time, so that nothing is ever drawn half decoded.
    /// A small picture shares it with others, which lie elsewhere in it.
    Bitmap* bitmap() const { return settled().part_.bitmap(); }
    /// Where the picture lies in its bitmap, in fractions of the bitmap from its top left.
    const Rect& area() const { return settled().part_.area(); }

    /// The part that is not transparent, in fractions of the picture from its bottom left.
    const Rect& ink() const { return settled().coverage_.ink; }
    /// A closer fit around that part: see `outlineOf`.
    const std::vector<Vec2>& outline() const { return settled().coverage_.outline; }
    bool isOpaque() const { return settled().coverage_.isOpaque; }
    /// Boxes, in the same fractions, that hide whatever lies behind them: see `findOpaqueParts`.
    const std::vector<Rect>& opaqueParts() const { return settled().coverage_.opaqueParts; }
    /// Boxes, in the same fractions, outside which the picture is transparent: see `findInkParts`.
    const std::vector<Rect>& inkParts() const { return settled().coverage_.inkParts; }

    /// Whether the picture is here, or would be without waiting.
    bool isDecoded() const;
    /// Takes the decoded picture to the graphics card, waiting for it if need be. A picture that turns
    /// out to be broken is reported then, unless told not to, and draws nothing.
    void finishDecoding(bool reportsBroken = true);
    /// Whether it has pixels to draw, or may still have once decoded.
    bool hasPixels() const { return decoding_ || part_.bitmap(); }

private:
    const Texture& settled() const {
        // Waiting for the picture changes nothing of what the texture is, so a const one may do it.
        if (decoding_) const_cast<Texture*>(this)->finishDecoding();
        return *this;
    }
    /// Takes the size and coverage of a picture whose pixels are in their place.
    void keep(Picture picture);

    std::string name_;
    TextureCache* cache_ = nullptr;  // while it is decoded
    std::shared_ptr<Decoding> decoding_;
    Size size_;
    BitmapPart part_;
    Coverage coverage_;
};

/// Loads each picture once. Whoever holds a texture keeps it when the cache lets go.
class TextureCache {
public:
    /// Reads the pictures from `files`, and reports there those that are missing or broken.
    explicit TextureCache(Files& files) : files_(files) {}
    /// Where the pictures are drawn. It comes with the window, before any picture is loaded, and must
    /// outlive all that holds its bitmaps.
    void drawOn(Canvas& canvas) { canvas_ = &canvas; }
    /// A picture whose file cannot be read keeps the size that it was made with, so that a control which
    /// shows it still takes touches where it stands.
    void rememberMadeSizes(PictureSizes sizes) { madeSizes_ = std::move(sizes); }

    /// Never null: a missing or broken picture is reported and comes back empty.
    Ref<Texture> load(const std::string& name);

    /// Forgets every picture, which lives on wherever something holds it, and lets go of the pages
    /// that are left empty.
    void clear();
    /// Forgets the pictures that nothing else holds, and keeps their pages for the next screen's.
    void dropUnused();
    /// Takes the pictures whose decoding is over to the graphics card, up to about `bytes` of pixels, so
    /// that the frame which first shows them need not.
    void finishDecoded(std::size_t bytes);

    /// Pictures that screens to come will want, to be loaded one at a time while no other picture is
    /// being decoded, and kept until something asks for them. A first visit then finds its largest
    /// pictures ready. Nothing is reported of those that are missing or broken: whoever asks for one
    /// later finds it as if it had never been loaded ahead.
    void loadAhead(std::vector<std::string> names);
    /// Starts on the next picture to load ahead, if no picture is being decoded.
    void continueLoadingAhead();

    /// Finds a decoded picture its place in a bitmap.
    BitmapPart place(const Image& image);
    /// Puts a picture's pixels where `startLoading` found them a place.
    void fill(BitmapPart& part, const Image& image);

    // A render target's bitmap is megabytes large. Making and freeing those with every screen would
    // leave the heap full of holes, so they are used again. What a bitmap holds is undefined.
    std::unique_ptr<Bitmap> takeTarget(Size size);
    void returnTarget(Size size, std::unique_ptr<Bitmap> bitmap);
    /// Makes one of `size` ahead while no picture waits for the graphics card, so that a screen which
    /// needs some need not make them in the frame that builds it. It keeps one spare, and makes more
    /// until `count` of that size are spare or in use.
    void keepTargetsReady(Size size, int count);

private:
    friend class Texture;

    Ref<Texture> startLoading(const std::string& name);
    /// The same, for a picture that nobody has asked for yet: null, and nothing reported, when its file
    /// is missing, too large or no PNG file.
    Ref<Texture> startLoadingUnasked(const std::string& name);
    Ref<Texture> startDecoding(const std::string& name, std::string png, Size size);
    /// Empty for a picture whose size the cache was never told.
    Size madeSizeOf(const std::string& name) const;
    std::unique_ptr<Bitmap> makeTarget(Size size);

    Files& files_;
    Canvas* canvas_ = nullptr;
    Pages pages_;
    PictureSizes madeSizes_;
    std::unordered_map<std::string, Ref<Texture>> textures_;
    std::vector<std::pair<Size, std::unique_ptr<Bitmap>>> spareTargets_;
    /// The size of each target's bitmap that was ever made. None is freed before the cache goes.
    std::vector<Size> targetsMade_;
    /// Those of `textures_` that are still being decoded, oldest first.
    std::vector<Texture*> decoding_;
    /// The pictures still to load ahead, first first, and those loaded that nothing has asked for yet.
    std::vector<std::string> toLoadAhead_;
    std::vector<Ref<Texture>> loadedAhead_;
    Decoder decoder_;
};

}  // namespace stagekit
