/*
 * Runs an action's hooks, with the target set before `onStart` and cleared after `onStop`.
 */
#include "motion/Action.h"

namespace stagekit {

void Action::start(Node& target) {
    target_ = &target;
    onStart();
}

void Action::finish() {
    seek(duration_);
    stop();
}

void Action::stop() {
    if (!isRunning()) return;
    onStop();
    target_ = nullptr;
}

}  // namespace stagekit
