#pragma once

#include <vector>

#include "motion/ActionList.h"

namespace stagekit {

using TimerCallback = void (Node::*)();

/// The timers of one node, at most one for each callback.
class TimerList {
public:
    /// A timer that is already pending keeps its first delay.
    void once(TimerCallback callback, double delay, std::uint64_t currentFrame);
    /// A timer that is already pending only takes the new interval. An interval of 0 means every frame.
    void repeat(TimerCallback callback, double interval, std::uint64_t currentFrame);
    void cancel(TimerCallback callback);
    void cancelAll();

    bool isPending(TimerCallback callback) const;
    bool isEmpty() const { return timers_.empty(); }

    void advance(Node& owner, const Frame& frame);

private:
    struct Timer {
        TimerCallback callback = nullptr;  // null once cancelled or spent; swept away after the next frame
        double period = 0;
        bool repeats = false;
        std::uint64_t addedIn = 0;
        double elapsed = 0;
    };

    Timer* find(TimerCallback callback);

    std::vector<Timer> timers_;
};

}  // namespace stagekit
