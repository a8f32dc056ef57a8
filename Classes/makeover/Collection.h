// How an activity describes what it offers.
#pragma once

#include "makeover/Character.h"

namespace tovaline {

/// One kind of item, with the side panel that offers it.
struct Category {
    const CharacterPart& part;
    /// Plays when an item is chosen.
    const char* sound;
    /// What the part shows once its item is taken off. Null leaves it its picture.
    const char* unchosenPicture = nullptr;

    const char* thumbnailPictures;
    int firstThumbnailNumber = 1;
    int itemCount = 9;
    int perPage;
    int itemSpacing;
    Vec2 firstSlot;
    /// Of the first page, until the panel is turned or switched to.
    float firstHeightScale = 1;
};

struct Collection {
    struct Fitting {
        const char* picture;
        Vec2 position;
    };

    std::span<const Category> categories;

    // What every side panel has.
    Fitting background;
    Fitting downArrow;
    Fitting upArrow;
    // The height of the thumbnails, as a share of their pictures'.
    float heightScaleAfterSwitch;
    float heightScaleAfterTurn;

    /// A finger here leaves her eyes at rest.
    Vec2 facePoint;
};

}  // namespace tovaline
