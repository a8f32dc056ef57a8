#include "kit/QvActions.h"

#include "motion/Actions.h"
#include "scene/Stage.h"

namespace tovaline {

// The change is an action of its own, which starts a frame later: it waits only for the time that is left.
void QvImageChange::onSeek(double elapsed) {
    if (std::exchange(isChangeUnderWay, true)) return;
    target().run(sequence(delay(static_cast<float>(duration() - elapsed)), animate({fileName}, 0.1f)));
}

void QvSoundAction::onStart() {
    effectId = audio().playEffect(fileName, loopFlag != 0 ? Playing::Looped : Playing::Once);
}

void QvSoundAction::onStop() {
    audio().stopEffect(effectId);
}

}  // namespace tovaline
