// The actions that are made of other actions. Any part may be a callback that stops the whole, so each
// of them looks at `isRunning` again after it has let a part act.
#include <algorithm>
#include <cmath>

#include "motion/Actions.h"

namespace stagekit {
namespace {

using Parts = std::vector<Ref<Action>>;

// The slack lets a part count as over slightly early, so that rounding in the elapsed time cannot
// hold it open for another frame.
bool isOver(const Action& action, double elapsed) {
    return elapsed + kTimeSlack >= action.duration();
}

class Sequence final : public Action {
public:
    // The base is built before `steps_`, so the total is read before the list is moved away. The
    // other constructors here rely on the same order.
    explicit Sequence(Parts steps) : Action(totalOf(steps)), steps_(std::move(steps)) {}

private:
    static double totalOf(const Parts& steps) {
        double total = 0;
        for (const auto& step : steps) total += step->duration();
        return total;
    }

    void onStart() override {
        current_ = 0;
        currentStart_ = 0;
        hasCurrentStarted_ = false;
    }

    void onSeek(double elapsed) override {
        // One seek can pass several steps: with steps of 1 s and 2 s, a first seek to 1.5 finishes
        // the first, moves `currentStart_` to 1 and seeks the second to 0.5.
        while (isRunning() && current_ < steps_.size()) {
            Action& step = *steps_[current_];
            if (!std::exchange(hasCurrentStarted_, true)) step.start(target());

            // The last step stays open until the sequence stops, so that an ease can overshoot it.
            const double intoStep = elapsed - currentStart_;
            const bool isLast = current_ + 1 == steps_.size();
            if (isLast || !isOver(step, intoStep)) {
                // At the exact end the step gets its own duration, which the subtraction could
                // miss by rounding. A step ended early by the slack leaves the next a slightly
                // negative time, raised here to 0.
                step.seek(elapsed == duration() ? step.duration() : std::max(intoStep, 0.0));
                return;
            }
            step.finish();
            currentStart_ += step.duration();
            hasCurrentStarted_ = false;
            ++current_;
        }
    }

    void onStop() override {
        // Earlier steps are finished and later ones not started. The index is past the end only
        // for an empty list, because the last step never advances it.
        if (current_ < steps_.size()) steps_[current_]->stop();
    }

    Parts steps_;
    std::size_t current_ = 0;
    double currentStart_ = 0;
    bool hasCurrentStarted_ = false;
};

class Spawn final : public Action {
public:
    explicit Spawn(Parts parts) : Action(longestOf(parts)), parts_(std::move(parts)) {}

private:
    static double longestOf(const Parts& parts) {
        double longest = 0;
        for (const auto& part : parts) longest = std::max(longest, part->duration());
        return longest;
    }

    void onStart() override {
        for (const auto& part : parts_) {
            if (isRunning()) part->start(target());
        }
    }

    void onSeek(double elapsed) override {
        for (const auto& part : parts_) {
            // The longest parts get the raw time, so that an ease can overshoot them: with parts
            // of 1 s and 2 s, a seek to 2.1 finishes the first and passes 2.1 to the second.
            if (part->duration() < duration() && isOver(*part, elapsed)) {
                part->finish();
            } else {
                part->seek(elapsed);
            }
        }
    }

    void onStop() override {
        for (const auto& part : parts_) part->stop();
    }

    Parts parts_;
};

class Repeat final : public Action {
public:
    Repeat(Ref<Action> round, double times)
        : Action(times == kForever ? kForever : round->duration() * times),
          round_(std::move(round)),
          times_(times) {}

private:
    void onStart() override { roundsDone_ = 0; }

    void onSeek(double elapsed) override {
        while (isRunning() && roundsDone_ < times_) {
            if (!round_->isRunning()) round_->start(target());
            // Multiplying by the count keeps rounding errors from adding up: with rounds of 2 s,
            // 4.5 s lies 0.5 s into the third. The first round skips the product, as 0 times an
            // infinite duration is not a number.
            const double intoRound = roundsDone_ == 0 ? elapsed : elapsed - roundsDone_ * round_->duration();
            if (!isOver(*round_, intoRound)) {
                round_->seek(std::max(intoRound, 0.0));
                return;
            }
            // The last round is finished too and later seeks do nothing, so unlike a sequence, a
            // repeat passes on no overshoot of its end.
            round_->finish();
            ++roundsDone_;
            // Endless rounds that take no time would never let the frame end: they get one each frame.
            if (times_ == kForever && isOver(*round_, 0)) return;
        }
    }

    void onStop() override { round_->stop(); }

    Ref<Action> round_;
    double times_;
    double roundsDone_ = 0;
};

class Ease final : public Action {
public:
    using Curve = double (*)(double progress);

    Ease(Ref<Action> inner, Curve curve)
        : Action(inner->duration()), inner_(std::move(inner)), curve_(curve) {}

private:
    void onStart() override { inner_->start(target()); }
    void onSeek(double elapsed) override {
        // From the end on, the curve is not asked, which also keeps a duration of 0 from being
        // divided by.
        inner_->seek(elapsed >= duration() ? duration() : curve_(elapsed / duration()) * duration());
    }
    void onStop() override { inner_->stop(); }

    Ref<Action> inner_;
    Curve curve_;
};

constexpr double kQuarterTurn = std::numbers::pi / 2;

}  // namespace

Ref<Action> sequence(std::vector<Ref<Action>> steps) {
    return make<Sequence>(std::move(steps));
}

Ref<Action> spawn(std::vector<Ref<Action>> parts) {
    return make<Spawn>(std::move(parts));
}

Ref<Action> repeat(Ref<Action> round, std::uint32_t times) {
    return make<Repeat>(std::move(round), times);
}

Ref<Action> forever(Ref<Action> round) {
    return make<Repeat>(std::move(round), kForever);
}

Ref<Action> easeSineIn(Ref<Action> action) {
    return make<Ease>(std::move(action),
                      [](double progress) { return 1 - std::cos(progress * kQuarterTurn); });
}

Ref<Action> easeSineOut(Ref<Action> action) {
    return make<Ease>(std::move(action), [](double progress) { return std::sin(progress * kQuarterTurn); });
}

Ref<Action> easeBackOut(Ref<Action> action) {
    return make<Ease>(std::move(action), [](double progress) {
        constexpr double kSwing = 1.7;  // overshoots by a tenth
        const double left = 1 - progress;
        // Gives 0 at the start and 1 at the end, but passes 1 in between: progress 0.5 gives 1 +
        // 0.25 * 0.35 = 1.0875, so a 2 s action is sought to 2.175 s.
        return 1 + left * left * (kSwing - (kSwing + 1) * left);
    });
}

Ref<Action> tagged(int tag, Ref<Action> action) {
    action->setTag(tag);
    return action;
}

}  // namespace stagekit
