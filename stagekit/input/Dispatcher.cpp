// A listener may remove itself, so each callback is copied before it is called.
#include "input/Dispatcher.h"

#include <algorithm>

namespace stagekit {

// An unfinished touch is forgotten first, so claims never span two touches. A listener that claims
// without swallowing lets the nodes beneath it claim the same touch too.
void Dispatcher::touchDown(Vec2 location) {
    forgetTouch();
    touch_ = {location, location};
    for (const Ref<Node>& node : listenersTopmostFirst()) {
        const TouchListener listener = node->touchListener();
        // Asked anew for each node, since an earlier listener may have switched dispatch off or
        // taken this node off the stage.
        if (!canHear(*node) || !listener.began || !listener.began(touch_)) continue;
        claimants_.push_back(node);
        if (listener.swallows) break;
    }
}

void Dispatcher::touchMove(Vec2 location) {
    touch_ = {location, touch_.location};
    for (const Ref<Node>& node : claimants_) {
        if (const auto moved = node->touchListener().moved; moved && canHear(*node)) moved(touch_);
    }
}

// Emptying the claimants before any callback ends each claim once. One that has left the stage, or
// finds dispatch switched off, gets `forgotten` in place of `ended`.
void Dispatcher::touchUp(Vec2 location) {
    touch_ = {location, touch_.location};
    // One claimant may switch dispatch off before the next has heard of the release.
    for (const Ref<Node>& node : std::exchange(claimants_, {})) {
        const TouchListener listener = node->touchListener();
        if (canHear(*node)) {
            if (listener.ended) listener.ended(touch_);
        } else if (listener.forgotten) {
            listener.forgotten();
        }
    }
}

// Keys cannot be claimed: one listener does not keep a key from the next.
void Dispatcher::keyUp(int keyCode) {
    for (const Ref<Node>& node : listenersTopmostFirst()) {
        for (const KeyListener& listener : std::vector(node->keyListeners())) {
            if (canHear(*node)) listener(keyCode);
        }
    }
}

// The references keep nodes alive while callbacks remove them. What is drawn last lies on top,
// hence the reversal.
std::vector<Ref<Node>> Dispatcher::listenersTopmostFirst() const {
    std::vector<Ref<Node>> listeners;
    if (!scene_) return listeners;
    scene_->visitInDrawingOrder([&](Node& node) {
        if (node.touchListener().began || !node.keyListeners().empty()) listeners.emplace_back(&node);
    });
    std::reverse(listeners.begin(), listeners.end());
    return listeners;
}

void Dispatcher::forgetTouch() {
    for (const Ref<Node>& node : std::exchange(claimants_, {})) {
        if (const auto forgotten = node->touchListener().forgotten) forgotten();
    }
}

}  // namespace stagekit
