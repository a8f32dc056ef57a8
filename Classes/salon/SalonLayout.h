// What stands where in the hair salon.
#pragma once

#include <array>

#include "core/Color.h"
#include "core/Geometry.h"

namespace tovaline::salon {

using namespace stagekit;

/// What the finger can hold. The twelve colour bottles count as one tool.
enum SalonTool {
    // Values index the PerTool arrays, and kRazor gives their size. A tool added after kRazor
    // would need that size changed as well.
    kShampoo = 1,
    kTowel,
    kShower,
    kHairOil,
    kScissor,
    kDryer,
    kComb,
    kStraightener,
    kCurler,
    kSoftCurler,
    kTrimmer,
    kColour,
    kRazor
};

// Numbered independently of SalonTool, so the two must not be mixed: the comb is slot 5 but tool
// 7. kPanelTools links them.
enum PanelSlot {
    kShampooSlot = 1,
    kTowelSlot,
    kShowerSlot,
    kHairOilSlot,
    kCombSlot,
    kDryerSlot,
    kScissorSlot,
    kTrimmerSlot,
    kStraightenerSlot,
    kCurlerSlot,
    kSoftCurlerSlot,
    kRazorSlot
};

// The arrows add or subtract 1, so the values must stay consecutive and in the order of turning.
// The showing and hiding of the arrows relies on kWashPage being first and kSecondColourPage last.
enum Page { kWashPage = 1, kCarePage, kCutPage, kStylePage, kFirstColourPage, kSecondColourPage };

/// From back to front. The dryer spreads the front strands between `kFrontHairZ` and `kNearestHairZ`.
enum Depth {
    kProbeZ = -1000,
    kBackHairZ = 0,
    kCharacterZ = 1,
    kFrontHairZ = 2,
    kNearestHairZ = 1800,
    kDropZ = 6002,
    kBubbleZ = 6003,
    kPanelZ = 6009,
    kItemZ = 6010,
    kArrowZ = 6011,
    kWaterZ = 6012,
    kHandZ = 6013,
    kTopButtonZ = 1000000,
};

// Positions are in layout units and are scaled where they are used. shadowShift moves the shadow
// sideways only: the shower at x 600 with -10 has its shadow at 590. Each page needs a single
// leader among tools and bottles, because every one marked is selected when the page opens.
struct PanelTool {
    PanelSlot slot;
    SalonTool tool;
    const char* picture;
    Page page;
    Vec2 home;
    float shadowShift = 0;
    bool leadsPage = false;  // turning to its page selects it
};

// In drawing order.
inline constexpr auto kPanelTools = std::to_array<PanelTool>({
    {kShampooSlot, kShampoo, "HV_Panel_ShampooBottle.png", kWashPage, {123, 150}, 0, true},
    {kTowelSlot, kTowel, "HV_Panel_Towel.png", kWashPage, {380, 100}},
    {kShowerSlot, kShower, "HV_Panel_Shower.png", kWashPage, {600, 243}, -10},
    {kHairOilSlot, kHairOil, "HV_Panel_Hairoil.png", kCarePage, {370, 155}},
    {kCombSlot, kComb, "HV_Panel_Comb.png", kCarePage, {580, 140}},
    {kDryerSlot, kDryer, "HV_Panel_Dryer.png", kCarePage, {180, 160}, 0, true},
    {kScissorSlot, kScissor, "HV_Panel_Scissor.png", kCutPage, {200, 135}, -20, true},
    {kTrimmerSlot, kTrimmer, "HV_Panel_Trimmer.png", kCutPage, {390, 125}, -20},
    {kRazorSlot, kRazor, "HV_ToolRazor.png", kCutPage, {600, 123}, -10},
    {kStraightenerSlot, kStraightener, "HV_Panel_Straightner.png", kStylePage, {400, 150}},
    {kCurlerSlot, kCurler, "HV_Panel_Curlytool.png", kStylePage, {175, 140}, 0, true},
    {kSoftCurlerSlot, kSoftCurler, "HV_Panel_SoftCurly.png", kStylePage, {590, 135}},
});

// The number is the index into the bottle arrays, so it must be unique and run from 1 to the size
// of kBottles. The dye tints the liquid's sprite, and picking reads it back from there.
struct Bottle {
    int number;
    Color dye;
    Page page;
    Vec2 home;
    bool leadsPage = false;
};

inline constexpr auto kBottles = std::to_array<Bottle>({
    {1, {135, 206, 250}, kFirstColourPage, {140, 150}, true},
    {2, {184, 134, 111}, kFirstColourPage, {240, 150}},
    {3, {138, 243, 26}, kFirstColourPage, {340, 150}},
    {4, {218, 112, 214}, kFirstColourPage, {440, 150}},
    {5, {26, 159, 202}, kFirstColourPage, {540, 150}},
    {6, {6, 68, 185}, kFirstColourPage, {640, 150}},
    {7, {255, 0, 0}, kSecondColourPage, {140, 150}, true},
    {8, {0, 255, 0}, kSecondColourPage, {240, 150}},
    {9, {0, 0, 255}, kSecondColourPage, {340, 150}},
    {10, {0, 0, 0}, kSecondColourPage, {440, 150}},
    {11, {255, 255, 255}, kSecondColourPage, {540, 150}},
    {12, {166, 166, 166}, kSecondColourPage, {640, 150}},
});

// Tools, slots and bottles are numbered from 1, so the first entry of these stays empty.
template <class T>
using PerTool = std::array<T, kRazor + 1>;
// Sized by the table rather than the enum: 12 rows give 13 entries, so kRazorSlot, 12, is the last
// valid index. A new slot needs its row as well.
template <class T>
using PerSlot = std::array<T, kPanelTools.size() + 1>;
template <class T>
using PerBottle = std::array<T, kBottles.size() + 1>;

}  // namespace tovaline::salon
