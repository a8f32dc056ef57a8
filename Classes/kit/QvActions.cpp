#include "kit/QvActions.h"

#include "motion/Actions.h"
#include "scene/Stage.h"

namespace tovaline {

void QvImageChange::onStart() {
    target().run(sequence(delay(static_cast<float>(duration())), animate({fileName}, 0.1f)));
}

void QvSoundAction::onStart() {
    effectId = audio().playEffect(fileName, loopFlag != 0 ? Playing::Looped : Playing::Once);
}

void QvSoundAction::onStop() {
    audio().stopEffect(effectId);
}

}  // namespace tovaline
