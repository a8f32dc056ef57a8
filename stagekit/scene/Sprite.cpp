/*
 * Draws one texture over the node's rectangle, tinted with the node's colour and opacity.
 */
#include "scene/Sprite.h"

#include "drawing/Painter.h"

namespace stagekit {

Sprite::Sprite(Ref<Texture> texture) {
    setAnchor({0.5f, 0.5f});
    showFrame(std::move(texture));
}

void Sprite::showFrame(Ref<Texture> texture) {
    // The size is read first, because the move below gives the reference away.
    setSize(texture->size());
    setTexture(std::move(texture));
}

void Sprite::draw(Painter& painter, const Transform& placement) const {
    painter.drawPicture(*texture_, placement, size(), Pixel::of(color(), opacity()), blend_);
}

}  // namespace stagekit
