#pragma once

#include <string>

#include "drawing/Texture.h"
#include "scene/Node.h"
#include "scene/Pictures.h"

namespace stagekit {

/// A picture, anchored at its centre. The whole picture, transparent margin included, is its box.
class Sprite : public Node {
public:
    explicit Sprite(Ref<Texture> texture);
    explicit Sprite(const std::string& picture) : Sprite(loadTexture(picture)) {}

    const Ref<Texture>& texture() const { return texture_; }
    /// Swaps the picture and keeps the rectangle.
    void setTexture(Ref<Texture> texture) { texture_ = std::move(texture); }
    void setTexture(const std::string& picture) { setTexture(loadTexture(picture)); }
    /// Swaps the picture and takes on its size.
    void showFrame(Ref<Texture> texture);

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

    std::string_view picture() const override { return texture_->name(); }
    void draw(Painter& painter, const Transform& placement) const override;

private:
    Ref<Texture> texture_;
    Blend blend_;
};

/// Many sprites of one picture. Nothing can come between them, so they are drawn in one go.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(const std::string& picture) : texture_(loadTexture(picture)) {}

    Sprite* addSprite(int z = 0, int tag = kNoTag) { return addChild(make<Sprite>(texture_), z, tag); }

private:
    Ref<Texture> texture_;
};

}  // namespace stagekit
