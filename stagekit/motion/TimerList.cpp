/*
 * Keeps a node's timers in the order they were added and, once a frame, calls those that are due.
 * Cancelling only clears a timer's callback, so the list never shrinks while `advance` walks it;
 * cleared entries are erased after the walk.
 */
#include "motion/TimerList.h"

#include <algorithm>

#include "scene/Node.h"

namespace stagekit {

void TimerList::once(TimerCallback callback, double delay, std::uint64_t currentFrame) {
    if (!isPending(callback)) timers_.push_back({callback, delay, false, currentFrame});
}

void TimerList::repeat(TimerCallback callback, double interval, std::uint64_t currentFrame) {
    if (Timer* pending = find(callback)) {
        // The elapsed time is kept, so a shorter interval may already be over at the next frame.
        if (pending->repeats) pending->period = interval;
    } else {
        timers_.push_back({callback, interval, true, currentFrame});
    }
}

void TimerList::cancel(TimerCallback callback) {
    if (Timer* pending = find(callback)) pending->callback = nullptr;
}

void TimerList::cancelAll() {
    for (Timer& timer : timers_) timer.callback = nullptr;
}

bool TimerList::isPending(TimerCallback callback) const {
    return std::ranges::find(timers_, callback, &Timer::callback) != timers_.end();
}

TimerList::Timer* TimerList::find(TimerCallback callback) {
    const auto timer = std::ranges::find(timers_, callback, &Timer::callback);
    return timer == timers_.end() ? nullptr : &*timer;
}

void TimerList::advance(Node& owner, const Frame& frame) {
    if (timers_.empty()) return;
    // By index, because a callback can grow the list.
    for (std::size_t index = 0; index < timers_.size(); ++index) {
        // This reference must not be used after the callback runs, since a timer added there can
        // move the whole vector.
        Timer& timer = timers_[index];
        if (!timer.callback || timer.addedIn == frame.number) continue;
        timer.elapsed += frame.seconds;
        if (timer.elapsed + kTimeSlack < timer.period) continue;

        // The books are settled before the call, so that a one-shot may ask for itself again.
        const TimerCallback callback = timer.callback;
        // The time left over counts towards the next call, so a repeating timer does not drift:
        // 0.52 s against a period of 0.5 leaves 0.02. A timer fires at most once a frame, and the
        // cap keeps a backlog from growing beyond one frame's time.
        timer.elapsed = std::min(timer.elapsed - timer.period, frame.seconds);
        if (!timer.repeats) timer.callback = nullptr;
        (owner.*callback)();
    }
    std::erase_if(timers_, [](const Timer& timer) { return !timer.callback; });
}

}  // namespace stagekit
