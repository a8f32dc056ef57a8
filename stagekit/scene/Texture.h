#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Ref.h"
#include "scene/Pages.h"
#include "services/Canvas.h"

namespace stagekit {

/// A picture that is ready to draw. One pixel is one design unit.
class Texture : public Counted {
public:
    /// An empty image gives a texture without size, which draws nothing.
    Texture(std::string name, const Image& image);

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    /// A small picture shares it with others, which lie elsewhere in it.
    Bitmap* bitmap() const { return part_.bitmap(); }
    /// Where the picture lies in its bitmap, in fractions of the bitmap from its top left.
    const Rect& area() const { return part_.area(); }

    /// The part that is not transparent, in fractions of the picture from its bottom left.
    const Rect& ink() const { return ink_; }
    /// A closer fit around that part: see `outlineOf`.
    const std::vector<Vec2>& outline() const { return outline_; }
    bool isOpaque() const { return isOpaque_; }
    /// Boxes, in the same fractions, that hide whatever lies behind them: see `findOpaqueParts`.
    const std::vector<Rect>& opaqueParts() const { return opaqueParts_; }
    /// Boxes, in the same fractions, outside which the picture is transparent: see `findInkParts`.
    const std::vector<Rect>& inkParts() const { return inkParts_; }

private:
    std::string name_;
    Size size_;
    BitmapPart part_;
    Rect ink_;
    std::vector<Vec2> outline_;
    bool isOpaque_ = false;
    std::vector<Rect> opaqueParts_;
    std::vector<Rect> inkParts_;
};

/// Loads each picture once. Whoever holds a texture keeps it when the cache lets go.
class TextureCache {
public:
    /// Never null: a missing or broken picture is reported and comes back empty.
    Ref<Texture> load(const std::string& name);

    /// Forgets every picture, which lives on wherever something holds it, and lets go of the pages
    /// that are left empty.
    void clear();
    /// Forgets the pictures that nothing else holds, and keeps their pages for the next screen's.
    void dropUnused();

    /// Finds a decoded picture its place in a bitmap.
    BitmapPart place(const Image& image);

    // A render target's bitmap is megabytes large. Making and freeing those with every screen would
    // leave the heap full of holes, so they are used again. What a bitmap holds is undefined.
    std::unique_ptr<Bitmap> takeTarget(Size size);
    void returnTarget(Size size, std::unique_ptr<Bitmap> bitmap);

private:
    Pages pages_;
    std::unordered_map<std::string, Ref<Texture>> textures_;
    std::vector<std::pair<Size, std::unique_ptr<Bitmap>>> spareTargets_;
};

/// A picture from the stage's cache.
Ref<Texture> loadTexture(const std::string& name);

}  // namespace stagekit
