// The spa's tools, and where each stands on the panel.
#pragma once

#include <array>
#include <optional>

#include "core/Color.h"
#include "core/Geometry.h"
#include "spa/SpaState.h"

namespace tovaline {

using namespace stagekit;

/// A tool is known by the number of its icon, counted along the panel's six pages.
enum SpaTool : int {
    // clang-format off
    kEmptyHand,
    // kMaskBottle is 1 and the numbers run on without gaps to kShinerSponge at 26, so
    // kSpaToolSlots is 27 and slot 0 belongs to the empty hand. A new tool must be inserted at the
    // same place here and in kIcons, because iconOf turns the number straight into an index.
    kMaskBottle, kMaskBrush, kMaskShower, kMaskTowel,
    kDotBottle, kDotBrush, kDotShower, kDotTowel,
    kCucumberPlate, kLeftSlice, kRightSlice, kSliceShower,
    kPimpleRemover, kCotton, kCreamPlate, kLeftCream, kRightCream,
    kTweezers, kSteamer, kStripBox, kNoseStrip,
    kSpray, kGlowBottle, kGlowSponge, kShinerBottle, kShinerSponge,
    kSpaToolSlots
    // clang-format on
};

namespace spa {

// addPanel makes a layer for each page in this range, and the arrows disappear at its two ends.
inline constexpr int kFirstPage = 1;
inline constexpr int kLastPage = 6;

/// An icon's opacity is also its state.
enum IconOpacity { kUsable = 255, kDecoration = 254, kDisabled = 150 };

// The defaults describe the common case, so the constants below name only what differs from it.
struct Shadow {
    Vec2 divisors{2, 16};  // it lies at the icon's width and height divided by these
    int opacity = kOpaque;
    float scaleY = 1;
};

// The entries of kIcons are filled in by position, so the order of these members must not change.
// A place is given in design units, and addIcon scales it.
struct Icon {
    SpaTool tool;
    int page;
    const char* picture;
    Vec2 at;
    // Only exactly 255 can be picked up. A decoration at 254 looks the same to the eye, yet
    // touchIcons passes over it.
    IconOpacity opacity = kUsable;
    // Left empty, the icon gets no shadow sprite and addIcon stops early.
    std::optional<Shadow> shadow = {};
};

inline constexpr Shadow kPlainShadow;
inline constexpr Shadow kDecorationShadow{.opacity = kDecoration};
// As faint as the towel icon itself, which starts out disabled.
inline constexpr Shadow kTowelShadow{.opacity = kDisabled};
// An icon of 150 by 100 has this shadow at (100, 10), right of its middle.
inline constexpr Shadow kShowerShadow{.divisors = {1.5f, 10}};

// clang-format off
inline constexpr auto kIcons = std::to_array<Icon>({
    {kMaskBottle, 1, "Phase5_dirty_mask_bottlePanal.png", {173.464218f, 62.383789f}, kDecoration,
     kDecorationShadow},
    {kMaskBrush, 1, "Phase5_dirty_mask_brushPanal.png", {189.456604f, 82.383789f}},
    {kMaskShower, 1, "Phase5_showerPanal.png", {534.970215f, 94.416718f}, kUsable, kShowerShadow},
    {kMaskTowel, 1, "Phase5_towel_Panal.png", {370, 52.471184f}, kDisabled, kTowelShadow},

    {kDotBottle, 2, "Phase5_face_dot_bottle.png", {186.464218f, 62.383789f}, kDecoration, kDecorationShadow},
    {kDotBrush, 2, "Phase5_face_dot_brushPanal.png", {201.456604f, 82.383789f}},
    {kDotShower, 2, "Phase5_showerPanal.png", {551.970215f, 94.416718f}, kUsable, kShowerShadow},
    {kDotTowel, 2, "Phase5_towel_Panal.png", {386, 62.471184f}, kDisabled, kTowelShadow},

    {kCucumberPlate, 3, "Phase5_cucumber_pleat.png", {232.362244f, 41.469284f}, kDecoration,
     kDecorationShadow},
    {kLeftSlice, 3, "Phase5_left_panal.png", {183, 40.438255f}},
    {kRightSlice, 3, "Phase5_right_panal.png", {274, 41.411018f}},
    {kSliceShower, 3, "Phase5_showerPanal.png", {547.856873f, 104.443321f}, kUsable, kShowerShadow},

    {kPimpleRemover, 4, "Phase5_pimple_Panal.png", {165.400879f, 62.529449f}, kUsable, kDecorationShadow},
    {kCotton, 4, "Phase5_cotton_panal_s.png", {359.963928f, 63.502216f}, kDisabled, kPlainShadow},
    {kCreamPlate, 4, "Phase5_pleat.png", {581, 61.443321f}, kDecoration, kPlainShadow},
    {kLeftCream, 4, "Phase5_Eyecream_left_Panal.png", {553, 82.412918f}},
    {kRightCream, 4, "Phase5_Eyecream_Right_Panal.png", {578, 58.471817f}},

    {kTweezers, 5, "Phase5_tweezers_Panal.png", {200.485107f, 58.469917f}, kUsable,
     Shadow{.opacity = kDecoration, .scaleY = 0.9f}},
    {kSteamer, 5, "Phase5_steamer_Panal.png", {389, 126.385056f}, kUsable, kPlainShadow},
    {kStripBox, 5, "Phase5_nose_mask_boxPanal.png", {553.557922f, 62.500317f}, kDecoration,
     Shadow{.divisors = {2, 4}}},
    {kNoseStrip, 5, "Phase5_maskPanal.png", {619.621277f, 56.501583f}},

    {kSpray, 6, "Phase5_spary_bottle_Panal.png", {185.636475f, 101.381889f}, kUsable, kDecorationShadow},
    {kGlowBottle, 6, "Phase5_glow_bottle_Panal.png", {384.081696f, 98.382523f}, kDecoration, kPlainShadow},
    {kGlowSponge, 6, "Phase5_glow_bottle_spongePanal.png", {394.963928f, 32.47435f}},
    {kShinerBottle, 6, "Phase5_shiner_bottlePanal.png", {588.648499f, 107.409752f}, kDecoration,
     Shadow{.divisors = {2, 8}}},
    {kShinerSponge, 6, "Phase5_shiner_bottle_spongePanal.png", {537.500977f, 58.499046f}},
});
// clang-format on

// Where the finger holds a tool, in fractions of its picture.
inline constexpr Vec2 kMiddleGrip{0.5f, 0};
// On a picture 200 wide the finger is 160 from the left edge, so most of the tool reaches out to
// the left of the hand.
inline constexpr Vec2 kSideGrip{0.8f, 0};
// A negative height puts the grip outside the picture: one that is 100 tall floats 20 above the
// finger and stays in view.
inline constexpr Vec2 kGripBelow{0.5f, -0.2f};

/// The sprite that follows the finger. Decorations have none.
struct MovingTool {
    // Names the slot of image_toolMove that addPanel fills. A tool may appear only once in the
    // table, or the second sprite would replace the first in that slot.
    SpaTool tool;
    const char* picture;
    Vec2 grip = kMiddleGrip;
    int z = kToolZ;
};

// Below kToolZ, so that other tools pass in front of slices lying on the face. laySlice lifts a
// dragged slice to kFrontZ, and layInPlace brings it down to this.
inline constexpr int kSliceZ = 28;
inline constexpr int kShowerZ = 40;  // in front of its own water
inline constexpr const char* kOpenTweezers = "Phase5_eye_brow_animation_1.png";
inline constexpr const char* kShutTweezers = "Phase5_eye_brow_animation_2.png";

// touchIcons walks this table from top to bottom, so its order decides which of two overlapping
// icons is picked. A tool that is missing here cannot be picked at all, and its slot in
// image_toolMove gets no sprite, which is why toolBegan and toolEnd test for null.
inline constexpr auto kMovingTools = std::to_array<MovingTool>({
    {kMaskBrush, "Phase5_dirty_mask_brush.png", kSideGrip},
    {kMaskShower, "Phase5_shower.png", kSideGrip, kShowerZ},
    {kMaskTowel, "Phase5_towel-use.png"},
    {kDotBrush, "Phase5_face_dot_brush.png", kSideGrip},
    {kDotShower, "Phase5_shower.png", kSideGrip, kShowerZ},
    {kDotTowel, "Phase5_towel-use.png"},
    {kLeftSlice, "Phase5_cucumber_left.png", kMiddleGrip, kSliceZ},
    {kRightSlice, "Phase5_cucumber_right.png", kMiddleGrip, kSliceZ},
    {kSliceShower, "Phase5_shower.png", kSideGrip, kShowerZ},
    {kPimpleRemover, "Phase5_moving_pimple_remover.png"},
    {kCotton, "Phase5_cotton_use.png"},
    {kLeftCream, "Phase5_Eyecream_left.png", kGripBelow},
    {kRightCream, "Phase5_Eyecream_Right.png", kGripBelow},
    {kTweezers, kOpenTweezers, {0.2f, 0}},
    {kSteamer, "Phase5_steamer.png"},
    {kNoseStrip, "Phase5_nose_mask_on_face.png", kGripBelow},
    {kSpray, "Phase5_spary_bottle.png"},
    {kGlowSponge, "Phase5_glow_bottle_sponge.png"},
    {kShinerSponge, "Phase5_shiner_bottle_sponge.png"},
});

// The length counts too: rinseSlices finishes the step when as many slices are washed off as are
// listed here.
inline constexpr std::array kSlices{kLeftSlice, kRightSlice};
inline constexpr std::array kCreams{kLeftCream, kRightCream};

// Valid for real tools only, since kEmptyHand would give the index -1. kSpray is 22, so it reads
// entry 21, the first one of page 6.
constexpr const Icon& iconOf(SpaTool tool) {
    return kIcons[tool - kMaskBottle];
}

}  // namespace spa
}  // namespace tovaline
