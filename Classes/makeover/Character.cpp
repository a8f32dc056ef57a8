/*
 * Builds a character as a layer of sprites from a table of parts, each naming the member that
 * receives its sprite. A part's flag holds the number of the worn item.
 */
#include "makeover/Character.h"

#include "kit/Builders.h"
#include "kit/Helpers.h"
#include "kit/Layout.h"

namespace tovaline {

void Character::build(Node* parent, int z, std::span<const CharacterPart> parts) {
    characterLayer = parent->addChild(make<Layer>(), z);
    for (const CharacterPart& part : parts) {
        this->*part.sprite = createSprite(characterLayer, part.firstPicture, scaled(part.position), part.z);
        // No flag, or a flag of 0, means bare: the first picture stays unless the part is hidden.
        if (part.flag && *part.flag != 0) {
            putOn(part, *part.flag);
        } else if (part.whenBare == CharacterPart::Hidden) {
            spriteOf(part)->hide();
        }
    }
}

Sprite* Character::spriteOf(const CharacterPart& part) const {
    return this->*part.sprite;
}

void Character::putOn(const CharacterPart& part, int itemNumber) const {
    // Item 3 with a shift of 1 asks for picture 4.
    spriteOf(part)->setTexture(getFormatedString(part.itemPictures, itemNumber + part.numberShift));
}

}  // namespace tovaline
