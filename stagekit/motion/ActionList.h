#pragma once

#include <cstdint>
#include <vector>

#include "motion/Action.h"

namespace stagekit {

/// One step of the stage's clock.
struct Frame {
    std::uint64_t number = 0;
    double seconds = 0;
};

/// The actions of one node. They advance in the order in which they were added, so of two that set the
/// same property the later one wins. An action's callback may add and stop actions freely.
class ActionList {
public:
    /// The action starts with the first frame after `currentFrame`.
    void add(Ref<Action> action, std::uint64_t currentFrame);
    void stopAll();
    void stopTagged(int tag);

    int count() const { return running_; }
    bool isEmpty() const { return running_ == 0; }
    bool hasTagged(int tag) const;

    void advance(Node& target, const Frame& frame);

private:
    struct Entry {
        Ref<Action> action;  // null once stopped; swept away after the next frame
        std::uint64_t addedIn = 0;
        double elapsed = 0;
        bool hasStarted = false;
    };

    void stop(std::size_t index);
    void sweep();

    std::vector<Entry> entries_;
    int running_ = 0;  // the entries not stopped, asked for of every node in every frame
    bool isAdvancing_ = false;
    bool hasStopped_ = false;
};

}  // namespace stagekit
