// The sounds of the user interface. Each plays once; the effects volume alone silences it.
#pragma once

namespace tovaline {

void TapSound();
void TapButtonSound();
void PopupOpenSound();
void PopupCloseSound();
void PutSound();
void ToolEntrySound();
/// One of four twinkles, at random.
void PlaySparkle();

}  // namespace tovaline
