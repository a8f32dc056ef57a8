// The girl in close-up, and all that the makeup table offers her.
#pragma once

#include <array>

#include "kit/Globals.h"
#include "makeover/Collection.h"

namespace tovaline::makeup {

// The whole close-up is drawn at z 0, so the order of `kParts` alone decides what covers what. The
// white has to come first there, behind the pupil.
inline constexpr CharacterPart kEyeWhite{
    .sprite = &Character::eyeWhite, .firstPicture = "MakeUp_eye_back.png", .position = {382, 542}};
// `EyeBallFlag` is the one the wardrobe reads, and both places number the items without a shift:
// flag 4 is picture 4 in either set, and picture 0 is her natural colour for flag 0.
inline constexpr CharacterPart kEyeBall{.sprite = &Character::eyeBall,
                                        .firstPicture = "MakeUp_Use_EyeBall_0.png",
                                        .position = {382, 553},
                                        .flag = &EyeBallFlag,
                                        .itemPictures = "MakeUp_Use_EyeBall_%d.png"};
// Has no flag, so it never changes. In `kParts` it follows the eyes, which it frames, and precedes
// the make-up, which would vanish behind it otherwise.
inline constexpr CharacterPart kBody{
    .sprite = &Character::characterBody, .firstPicture = "MakeUp_character.png", .position = {385, 513}};
// Item n is picture n here, but n + 1 in the wardrobe, which reads the same flag. There is no bare
// picture: with flag 0 the sprite is hidden.
inline constexpr CharacterPart kBlush{.sprite = &Character::blush,
                                      .firstPicture = "MakeUp_Use_Blus_1.png",
                                      .position = {387, 469},
                                      .flag = &BlushFlag,
                                      .itemPictures = "MakeUp_Use_Blus_%d.png",
                                      .whenBare = CharacterPart::Hidden};
// Picture 0 is the bare mouth and stays visible when nothing is chosen. The shift makes item 1
// picture 2 and item 9 picture 10.
inline constexpr CharacterPart kLips{.sprite = &Character::lips,
                                     .firstPicture = "MakeUp_Use_Lips_0.png",
                                     .position = {379, 422},
                                     .flag = &LipFlag,
                                     .itemPictures = "MakeUp_Use_Lips_%d.png",
                                     .numberShift = 1};
// Listed before the lashes so that they are drawn over the shadow. Like the blush, it has no shift
// here but a shift of 1 in the wardrobe, so flag 5 is picture 5 at the table and picture 6 there.
inline constexpr CharacterPart kEyeShadow{.sprite = &Character::eyeShadow,
                                          .firstPicture = "MakeUp_Use_EyeShadow_1.png",
                                          .position = {384, 573},
                                          .flag = &EyeShadowFlag,
                                          .itemPictures = "MakeUp_Use_EyeShadow_%d.png",
                                          .whenBare = CharacterPart::Hidden};
// Shifted by 1, as in the wardrobe: flag 2 is picture 3 in both sets. Picture 0 is the bare
// lashes, which stay visible.
inline constexpr CharacterPart kEyeLash{.sprite = &Character::eyeLash,
                                        .firstPicture = "MakeUp_Use_EyeLash_0.png",
                                        .position = {384, 568},
                                        .flag = &EyeLashFlag,
                                        .itemPictures = "MakeUp_Use_EyeLash_%d.png",
                                        .numberShift = 1};
/// Chosen in the wardrobe only.
inline constexpr CharacterPart kNecklace{.sprite = &Character::necklace,
                                         .firstPicture = "MakeUp_Use_NeckLase_0.png",
                                         .position = {384, 183},
                                         .flag = &necklase_flag,
                                         .itemPictures = "MakeUp_Use_NeckLase_%d.png",
                                         .numberShift = -1,
                                         .whenBare = CharacterPart::Hidden};
// Offered here and in the wardrobe through the same `HairFlag`, so a choice made in one is what
// the other starts from. It follows the necklace in `kParts` and so hangs over it.
inline constexpr CharacterPart kHair{.sprite = &Character::hair,
                                     .firstPicture = "MakeUp_Use_Hair_0.png",
                                     .position = {378, 447},
                                     .flag = &HairFlag,
                                     .itemPictures = "MakeUp_Use_Hair_%d.png"};
// Last in `kParts`, so the earrings are drawn over the hair. They too share their flag with the
// wardrobe, and both sets number item n as picture n.
inline constexpr CharacterPart kEarrings{.sprite = &Character::earrings,
                                         .firstPicture = "MakeUp_Use_Earing_1.png",
                                         .position = {382, 411},
                                         .flag = &earing_falg,
                                         .itemPictures = "MakeUp_Use_Earing_%d.png",
                                         .whenBare = CharacterPart::Hidden};

/// From back to front. The eyes show through openings in the body.
inline constexpr std::array kParts{kEyeWhite,  kEyeBall, kBody,     kBlush, kLips,
                                   kEyeShadow, kEyeLash, kNecklace, kHair,  kEarrings};

/// The table is not squashed as a whole, so what should keep its shape is squashed by itself.
inline constexpr float kSquash = 0.8f;

// The index plus 1 is the category's number, so hair, at 1, is the panel on show at the start.
// With nine items at four to a page, the pages hold 4, 4 and 1; the eyeball thumbnails stand at y
// 751, 616, 481 and 346. Eyeball thumbnails are numbered from 0 although items count from 1: the
// first shows thumbnail 0, sets the flag to 1 and puts on picture 1. Blush, eye shadow and
// earrings give no `unchosenPicture`, because taking them off hides the sprite and its old picture
// does not matter.
inline constexpr std::array kCategories{
    Category{.part = kHair,
             .sound = "Sparkle 1.mp3",
             .unchosenPicture = "MakeUp_Use_Hair_0.png",
             .thumbnailPictures = "MakeUp_Thumb_Hair_%d.png",
             .perPage = 3,
             .itemSpacing = 200,
             .firstSlot = {695, 757}},
    Category{.part = kEyeBall,
             .sound = "Sparkle 2.mp3",
             .unchosenPicture = "MakeUp_Use_EyeBall_0.png",
             .thumbnailPictures = "MakeUp_Thumb_EyeBall_%d.png",
             .firstThumbnailNumber = 0,
             .perPage = 4,
             .itemSpacing = 135,
             .firstSlot = {695, 751},
             .firstHeightScale = kSquash},
    Category{.part = kBlush,
             .sound = "Sparkle 3.mp3",
             .thumbnailPictures = "MakeUp_Thumb_Blus_%d.png",
             .perPage = 3,
             .itemSpacing = 170,
             .firstSlot = {695, 751}},
    Category{.part = kEyeLash,
             .sound = "Sparkle 4.mp3",
             .unchosenPicture = "MakeUp_Use_EyeLash_0.png",
             .thumbnailPictures = "MakeUp_Thumb_EyeLash_%d.png",
             .perPage = 4,
             .itemSpacing = 135,
             .firstSlot = {695, 751}},
    Category{.part = kEyeShadow,
             .sound = "Sparkle 1.mp3",
             .thumbnailPictures = "MakeUp_Thumb_EyeShadow_%d.png",
             .perPage = 4,
             .itemSpacing = 130,
             .firstSlot = {695, 751}},
    Category{.part = kLips,
             .sound = "Sparkle 2.mp3",
             .unchosenPicture = "MakeUp_Use_Lips_0.png",
             .thumbnailPictures = "MakeUp_Thumb_Lips_%d.png",
             .perPage = 4,
             .itemSpacing = 135,
             .firstSlot = {695, 751}},
    Category{.part = kEarrings,
             .sound = "Sparkle 4.mp3",
             .thumbnailPictures = "MakeUp_Thumb_Earing_%d.png",
             .perPage = 3,
             .itemSpacing = 170,
             .firstSlot = {695, 751}},
};

// The thumbnails carry their own squash here. A picture 100 units high is shown at 80 after a
// switch of category and at 85 after a page turn. `facePoint` belongs to this close-up and is
// scaled before use, so it has to be given in the same unscaled layout units as the part
// positions. `categories` only views `kCategories`, which must live as long as this object does.
inline constexpr Collection kCollection{
    .categories = kCategories,
    .background = {"Phase3_MakeupView_panel.png", {670, 562}},
    .downArrow = {"Phase3_MakeupView_down_arrow.png", {716, 224}},
    .upArrow = {"Phase3_MakeupView_up_arrow.png", {716, 911}},
    .heightScaleAfterSwitch = kSquash,
    .heightScaleAfterTurn = 0.85f,
    .facePoint = {312, 770},
};

}  // namespace tovaline::makeup
