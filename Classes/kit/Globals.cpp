/*
 * Puts the shared globals back to their starting values; resetGlobals builds on
 * clearHairAndFaceFlags, which also serves alone to clear part of the girl's look.
 */
#include "kit/Globals.h"

#include "bridge/demoClass.h"

namespace tovaline {

void clearHairAndFaceFlags() {
    HairFlag = EyeBallFlag = BlushFlag = EyeLashFlag = EyeShadowFlag = LipFlag = WhichEyebrow = 0;
    BrecletFlag = DressFlag = SandleFlag = TopFlag = SkirtFlag = HairBandFlag = NecklessFlag = LegisFlag = 0;
}

void resetGlobals() {
    isIphone5 = isIphone6 = false;
    I5_Width = I5_Height = 0;
    GlobalSizeX = GlobalSizeY = 0;
    ScalePixels = 100;
    music = effects = 1;
    LanguageID = 10;
    towerPositions.reset();
    whichLevel = WhichLevel = 0;
    isMainScreen = isLevelScreen = isMultiLanguagePopupOpen = false;
    m = 1;
    clearHairAndFaceFlags();
    // The flags that clearHairAndFaceFlags leaves alone; together the two cover all the selection
    // flags.
    earing_falg = necklase_flag = dress_Flag = shoes_flag = EaringFlag = hair_flag = 0;
}

}  // namespace tovaline
