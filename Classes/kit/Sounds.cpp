/*
 * Starts the interface's sound effects by file name, without keeping their ids, so callers here
 * cannot stop a single one.
 */
#include "kit/Sounds.h"

#include "core/Log.h"
#include "scene/Stage.h"

namespace tovaline {

using namespace stagekit;

void TapSound() {
    audio().playEffect("Other button.mp3");
}

void TapButtonSound() {
    audio().playEffect("tap button.mp3");
}

void PopupOpenSound() {
    audio().playEffect("window pop up open.mp3");
}

void PopupCloseSound() {
    audio().playEffect("window pop up close.mp3");
}

void PutSound() {
    audio().playEffect("put sound.mp3");
}

void ToolEntrySound() {
    audio().playEffect("tool entry.mp3");
}

void PlaySparkle() {
    // The draw gives 0 to 3, so the files used are numbered 2 to 5.
    audio().playEffect(formatted("Sparkle %d.mp3", 2 + chance().below(4)));
}

}  // namespace tovaline
