// The girl at full length, and all that the wardrobe offers her.
#pragma once

#include <array>

#include "kit/Globals.h"
#include "makeover/Collection.h"

namespace tovaline::dressup {

// With no flag, the shadow keeps this one picture whatever is chosen. It is first in `kParts` at z
// 0, so the rest of her stands in front of it.
inline constexpr CharacterPart kShadow{
    .sprite = &Character::characterShadow, .firstPicture = "character_shadow.png", .position = {358, 140}};
// Comes before the eyeball and the body in `kParts`. All three have z 0, so that order alone keeps
// the white behind the pupil and both behind the face.
inline constexpr CharacterPart kEyeWhite{
    .sprite = &Character::eyeWhite, .firstPicture = "Dress_Up_Eye_White_Part.png", .position = {385, 848}};
// Must stay after the two eye parts and before the make-up in `kParts`: the body covers the edges
// of the eyes, and shadow, lashes, lips and blush lie on top of it.
inline constexpr CharacterPart kBody{
    .sprite = &Character::characterBody, .firstPicture = "character_body.png", .position = {386, 513}};

// Her face comes from the makeup table.
inline constexpr CharacterPart kEyeBall{.sprite = &Character::eyeBall,
                                        .firstPicture = "DressUp_UseEyeBall_0.png",
                                        .position = {385, 851},
                                        .flag = &EyeBallFlag,
                                        .itemPictures = "DressUp_UseEyeBall_%d.png"};
// The flag is shared with the makeup table, but the pictures are numbered differently. With
// `EyeShadowFlag` at 1 the table shows its picture 1, while here 1 + 1 gives
// DressUp_UseEyeShadow_2.png. Changing one shift without its pictures would dress her in another
// shade than the one picked.
inline constexpr CharacterPart kEyeShadow{.sprite = &Character::eyeShadow,
                                          .firstPicture = "DressUp_UseEyeShadow_1.png",
                                          .position = {386, 856},
                                          .flag = &EyeShadowFlag,
                                          .itemPictures = "DressUp_UseEyeShadow_%d.png",
                                          .numberShift = 1,
                                          .whenBare = CharacterPart::Hidden};
// Bare lashes stay visible, since `whenBare` is left at `Shown`, and picture 0 stands for them.
// Item 1 is picture 2 and item 9 is picture 10.
inline constexpr CharacterPart kEyeLash{.sprite = &Character::eyeLash,
                                        .firstPicture = "DressUp_UseEyeLash_0.png",
                                        .position = {385, 854},
                                        .flag = &EyeLashFlag,
                                        .itemPictures = "DressUp_UseEyeLash_%d.png",
                                        .numberShift = 1};
// The bare lips have a picture outside the numbered pattern, so no item number leads back to it.
// Item 1 gives DressUp_UseLipStick_2.png.
inline constexpr CharacterPart kLips{.sprite = &Character::lips,
                                     .firstPicture = "Default-lips.png",
                                     .position = {385, 816},
                                     .flag = &LipFlag,
                                     .itemPictures = "DressUp_UseLipStick_%d.png",
                                     .numberShift = 1};
// Hidden while `BlushFlag` is 0, so the first picture is just a placeholder until an item is worn.
// Item 3 becomes picture 4 here, and picture 3 at the makeup table, which has no shift.
inline constexpr CharacterPart kBlush{.sprite = &Character::blush,
                                      .firstPicture = "DressUp_UseBlus_1.png",
                                      .position = {385, 822},
                                      .flag = &BlushFlag,
                                      .itemPictures = "DressUp_UseBlus_%d.png",
                                      .numberShift = 1,
                                      .whenBare = CharacterPart::Hidden};

// The rest is chosen here.
inline constexpr CharacterPart kDress{.sprite = &Character::dress,
                                      .firstPicture = "DressUp_use_dress_main_0.png",
                                      .position = {371, 452},
                                      .flag = &dress_Flag,
                                      .itemPictures = "DressUp_use_dress_main_%d.png",
                                      .z = 3};
// At z 5 the hair falls over the dress (3) and the necklace (4) but stays under the earrings (6).
// Picture 0 is the hair for flag 0, and item n is picture n.
inline constexpr CharacterPart kHair{.sprite = &Character::hair,
                                     .firstPicture = "DressUp_UseHair_0.png",
                                     .position = {387, 814},
                                     .flag = &HairFlag,
                                     .itemPictures = "DressUp_UseHair_%d.png",
                                     .z = 5};
// The highest z of her parts, so the hair never covers them. Flag 0 hides the sprite, so picture 0
// is not seen then.
inline constexpr CharacterPart kEarrings{.sprite = &Character::earrings,
                                         .firstPicture = "DressUp_UseEaring_0.png",
                                         .position = {384, 814},
                                         .flag = &earing_falg,
                                         .itemPictures = "DressUp_UseEaring_%d.png",
                                         .whenBare = CharacterPart::Hidden,
                                         .z = 6};
// Listed after the dress but left at z 0, so a long dress at z 3 falls over the shoes. Among the
// parts of z 0 they come last, in front of the body.
inline constexpr CharacterPart kShoes{.sprite = &Character::shoes,
                                      .firstPicture = "Dress_Shoes_Use_1.png",
                                      .position = {404, 156},
                                      .flag = &shoes_flag,
                                      .itemPictures = "Dress_Shoes_Use_%d.png"};
// Last in the list, yet z 4 puts it between the dress and the hair. Item n is picture n here,
// whereas the makeup table shifts the same flag by -1: item 1 is picture 1 in the wardrobe and
// picture 0 there.
inline constexpr CharacterPart kNecklace{.sprite = &Character::necklace,
                                         .firstPicture = "DressUp_UseNacklase_1.png",
                                         .position = {385, 764},
                                         .flag = &necklase_flag,
                                         .itemPictures = "DressUp_UseNacklase_%d.png",
                                         .whenBare = CharacterPart::Hidden,
                                         .z = 4};

/// Those of one z stand from back to front. The eyes show through openings in the body.
inline constexpr std::array kParts{kShadow, kEyeWhite, kEyeBall, kBody,     kEyeShadow, kEyeLash, kLips,
                                   kBlush,  kDress,    kHair,    kEarrings, kShoes,     kNecklace};

// The order is part of the behaviour. A category's number is its index here plus 1, and that
// number picks its button picture, its place in the button column and its spoken line, so moving
// an entry means renumbering those files too. `itemSpacing` runs downwards from `firstSlot`: the
// hair thumbnails stand at y 720, 520 and 320. The necklace has ten items, so at three to a page a
// fourth page holds one.
inline constexpr std::array kCategories{
    Category{.part = kHair,
             .sound = "Sparkle 1.mp3",
             .unchosenPicture = "DressUp_UseHair_0.png",
             .thumbnailPictures = "DressUp_Thumb_Hair_%d.png",
             .perPage = 3,
             .itemSpacing = 200,
             .firstSlot = {700, 720}},
    Category{.part = kNecklace,
             .sound = "Sparkle 3.mp3",
             .unchosenPicture = "DressUp_UseNacklase_1.png",
             .thumbnailPictures = "DressUp_Thumb_Nacklase_%d.png",
             .itemCount = 10,
             .perPage = 3,
             .itemSpacing = 200,
             .firstSlot = {700, 720}},
    Category{.part = kDress,
             .sound = "Sparkle 1.mp3",
             .unchosenPicture = "DressUp_use_dress_main_0.png",
             .thumbnailPictures = "DressUp_Thumb_Dress_%d.png",
             .perPage = 3,
             .itemSpacing = 170,
             .firstSlot = {700, 700}},
    Category{.part = kShoes,
             .sound = "Sparkle 2.mp3",
             .unchosenPicture = "Dress_Shoes_Use_0.png",
             .thumbnailPictures = "DressUp_Thumb_Shoes_%d.png",
             .perPage = 3,
             .itemSpacing = 165,
             .firstSlot = {700, 700}},
    Category{.part = kEarrings,
             .sound = "Sparkle 2.mp3",
             .unchosenPicture = "DressUp_UseEaring_0.png",
             .thumbnailPictures = "DressUp_Thumb_earing_%d.png",
             .perPage = 3,
             .itemSpacing = 165,
             .firstSlot = {700, 700}},
};

// Both height scales are 1 because the wardrobe squashes its whole layer, thumbnails included; a
// smaller value here would squash them twice. `categories` is a view of `kCategories`, and the
// activity keeps a reference to this object, so both need the static lifetime that they have.
inline constexpr Collection kCollection{
    .categories = kCategories,
    .background = {"Phs3_SubPanel.png", {680, 540}},
    .downArrow = {"next.png", {716, 200}},
    .upArrow = {"prev.png", {716, 872}},
    .heightScaleAfterSwitch = 1,
    .heightScaleAfterTurn = 1,
    .facePoint = {312, 650},
};

}  // namespace tovaline::dressup
