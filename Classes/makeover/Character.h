// The girl of the makeup table and the wardrobe: a stack of sprites that the selection flags dress.
#pragma once

#include <span>

#include "scene/Layer.h"
#include "scene/Sprite.h"

namespace tovaline {

using namespace stagekit;

struct CharacterPart;

struct Character {
    /// Adds the parts in their order, each showing what its selection flag holds.
    void build(Node* parent, int z, std::span<const CharacterPart> parts);

    Sprite* spriteOf(const CharacterPart& part) const;
    /// Gives the part the picture of the item with this number, counted from 1.
    void putOn(const CharacterPart& part, int itemNumber) const;

    Layer* characterLayer = nullptr;
    Sprite* characterBody = nullptr;
    Sprite* eyeWhite = nullptr;
    Sprite* eyeBall = nullptr;
    Sprite* eyeLash = nullptr;
    Sprite* eyeShadow = nullptr;
    Sprite* blush = nullptr;
    Sprite* lips = nullptr;
    Sprite* hair = nullptr;
    Sprite* earrings = nullptr;
    Sprite* necklace = nullptr;
    // Only the full-length girl has these.
    Sprite* dress = nullptr;
    Sprite* shoes = nullptr;
    Sprite* characterShadow = nullptr;
};

/// One of her sprites. All its pictures share one size, since a swap keeps the sprite's rectangle.
struct CharacterPart {
    /// What becomes of the part while nothing is chosen for it.
    enum Bare { Shown, Hidden };

    Sprite* Character::*sprite;
    const char* firstPicture;
    Vec2 position;
    /// Null for a part that never changes.
    int* flag = nullptr;
    /// The pattern of the items' pictures. Item n has the number n + `numberShift`.
    const char* itemPictures = nullptr;
    int numberShift = 0;
    Bare whenBare = Shown;
    int z = 0;
};

}  // namespace tovaline
