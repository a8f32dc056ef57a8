// What the screens share for as long as the process lives. None of it is saved.
#pragma once

#include <memory>

#include "services/Plist.h"

namespace tovaline {

using namespace stagekit;

// The window, as the launch classifies it.
inline bool isIphone5;  // the tall layout, which the launch puts in force on every device
inline bool isIphone6;
inline int I5_Width;
inline int I5_Height;  // how far the tall layout raises the top buttons
inline float GlobalSizeX;
inline float GlobalSizeY;

// The switches of the settings overlay: 1 on, 0 off.
inline int music;
inline int effects;

inline int LanguageID;
/// The per-language texts: for each English text, an array indexed by `LanguageID`.
inline std::unique_ptr<const Plist> towerPositions;

// The screen flow.
inline int whichLevel;  // 6 on the title screen, 2 in the spa
inline int WhichLevel;  // the activity opened from the level screen, 1 to 5
inline bool isMainScreen;
inline bool isLevelScreen;
inline bool isMultiLanguagePopupOpen;

/// Counts the spa's touch releases, as a debugging aid.
inline int m;

// The selection flags carry the girl's look from screen to screen: 0 for nothing chosen, else the
// item's number from 1.
inline int HairFlag, EyeBallFlag, BlushFlag, EyeLashFlag, EyeShadowFlag, LipFlag;
inline int earing_falg, necklase_flag, dress_Flag, shoes_flag;
// Categories that no screen offers. They are only ever cleared.
inline int BrecletFlag, DressFlag, SandleFlag, TopFlag, SkirtFlag, HairBandFlag, NecklessFlag, LegisFlag;
inline int EaringFlag, hair_flag, WhichEyebrow;

/// Clears the flags that every screen before the makeup table clears: hair, face, and the unused
/// categories other than `EaringFlag` and `hair_flag`. Each screen clears its own extras.
void clearHairAndFaceFlags();

/// Gives everything above the value that it has when the game starts.
void resetGlobals();

}  // namespace tovaline
