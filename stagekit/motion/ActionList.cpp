/*
 * Steps one node's actions through each frame. Stopping an action only empties its entry, so
 * indexes stay valid while callbacks add and stop others; the empty entries are erased once no
 * advance is under way.
 */
#include "motion/ActionList.h"

#include <algorithm>

namespace stagekit {

void ActionList::add(Ref<Action> action, std::uint64_t currentFrame) {
    if (!action) return;
    entries_.push_back({.action = std::move(action), .addedIn = currentFrame});
    ++running_;
}

void ActionList::stopAll() {
    for (std::size_t index = 0; index < entries_.size(); ++index) stop(index);
    sweep();
}

void ActionList::stopTagged(int tag) {
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        if (entries_[index].action && entries_[index].action->tag() == tag) stop(index);
    }
    sweep();
}

bool ActionList::hasTagged(int tag) const {
    return std::ranges::any_of(
        entries_, [tag](const Entry& entry) { return entry.action && entry.action->tag() == tag; });
}

// Callbacks can grow the list, so entries are reached by index and never held across a call.
void ActionList::advance(Node& target, const Frame& frame) {
    isAdvancing_ = true;
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        const Ref<Action> action = entries_[index].action;
        // The list may grow during this loop, and an action added in this frame is skipped until
        // the next.
        if (!action || entries_[index].addedIn == frame.number) continue;

        const double elapsed = entries_[index].elapsed += frame.seconds;
        // An action without duration starts, shows its end and stops within this one frame.
        if (!std::exchange(entries_[index].hasStarted, true)) action->start(target);
        if (elapsed + kTimeSlack < action->duration()) {
            action->seek(elapsed);
        } else {
            action->seek(action->duration());
            stop(index);
        }
    }
    isAdvancing_ = false;
    sweep();
}

// Moving the action out first means that a callback which stops it again finds nothing, so the
// count drops once. The local reference keeps it alive through `stop`.
void ActionList::stop(std::size_t index) {
    if (const Ref<Action> action = std::move(entries_[index].action)) {
        hasStopped_ = true;
        --running_;
        action->stop();
    }
}

void ActionList::sweep() {
    // Most frames stop nothing, and ten thousand pulsing bubbles would pay for the search in each.
    if (isAdvancing_ || !std::exchange(hasStopped_, false)) return;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.action; });
}

}  // namespace stagekit
