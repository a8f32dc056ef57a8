#pragma once

#include <limits>

#include "core/Ref.h"

namespace stagekit {

class Node;

/// Sixty steps of 1/60 s do not add up to exactly one second, so whatever is this close to due is due.
inline constexpr double kTimeSlack = 1e-4;
inline constexpr double kForever = std::numeric_limits<double>::infinity();
inline constexpr int kNoTag = -1;

/// A change that happens to a node over time. Derive from it and override any of the three hooks.
class Action : public Counted {
public:
    double duration() const { return duration_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // For whoever runs the action: a node, or an action made of other actions.
    void start(Node& target);
    /// Shows the state `elapsed` seconds after the start. An ease may ask for a time past the end.
    void seek(double elapsed) {
        if (isRunning()) onSeek(elapsed);
    }
    /// Shows the last state and stops.
    void finish();
    void stop();
    bool isRunning() const { return target_ != nullptr; }

protected:
    explicit Action(double duration = 0) : duration_(duration > 0 ? duration : 0) {}

    /// The node that the action runs on, from `onStart` to `onStop`.
    Node& target() const { return *target_; }
    /// How much of the action lies behind it: 0 at the start, 1 at the end.
    float progress(double elapsed) const {
        return duration_ > 0 ? static_cast<float>(elapsed / duration_) : 1;
    }

private:
    virtual void onStart() {}
    virtual void onSeek(double /*elapsed*/) {}
    /// Called at the end, and also when a started action is stopped early.
    virtual void onStop() {}

    double duration_;
    int tag_ = kNoTag;
    Node* target_ = nullptr;
};

}  // namespace stagekit
