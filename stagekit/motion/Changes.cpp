// The actions that change a node.
#include <algorithm>
#include <cmath>

#include "motion/Actions.h"
#include "scene/BarMeter.h"
#include "scene/Sprite.h"

namespace stagekit {
namespace {

/// Reads a start value with `read(node)`, then calls `write(node, start, progress)` in every frame.
template <class Read, class Write>
class Tween final : public Action {
public:
    Tween(float seconds, Read read, Write write)
        : Action(seconds), read_(std::move(read)), write_(std::move(write)) {}

private:
    // `std::invoke` lets `read` be a pointer to a member, such as `&Node::position`.
    void onStart() override { from_ = std::invoke(read_, target()); }
    // An eased time may lie past the end, so the progress handed to `write_` can exceed 1.
    void onSeek(double elapsed) override { write_(target(), from_, progress(elapsed)); }

    Read read_;
    Write write_;
    // Decayed to a value, so that a getter returning a reference does not make the start value
    // follow the node as it changes.
    std::decay_t<std::invoke_result_t<Read&, Node&>> from_{};
};

template <class Read, class Write>
Ref<Action> tween(float seconds, Read read, Write write) {
    return make<Tween<Read, Write>>(seconds, std::move(read), std::move(write));
}

/// Lands exactly on `to`: the game compares a scale with its resting value to tell that a pulse is over.
Vec2 between(Vec2 from, Vec2 to, float progress) {
    // `std::lerp` returns exactly `to` at 1, which `from + (to - from) * progress` does not
    // promise in floating point.
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// Does its work in `onStart` and ignores seeking, so the change happens once for each start.
class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> change) : change_(std::move(change)) {}

private:
    void onStart() override { change_(target()); }

    std::function<void(Node&)> change_;
};

// Needs no hooks: only its duration counts.
class Delay final : public Action {
public:
    explicit Delay(float seconds) : Action(seconds) {}
};

class Blink final : public Action {
public:
    Blink(float seconds, int times) : Action(seconds), times_(times) {}

private:
    void onStart() override { wasVisible_ = target().isVisible(); }
    void onSeek(double elapsed) override {
        // Each cycle hides the node for its first half. With 2 times, progress 0.125 gives 0.25,
        // hidden, and 0.375 gives 0.75, shown. At the end the remainder is 0, hidden again, which
        // `onStop` then puts right.
        target().setVisible(std::fmod(progress(elapsed) * times_, 1.0f) > 0.5f);
    }
    void onStop() override { target().setVisible(wasVisible_); }

    int times_;
    bool wasVisible_ = true;
};

class Animate final : public Action {
public:
    Animate(const std::vector<std::string>& pictures, float secondsPerFrame)
        : Action(static_cast<double>(secondsPerFrame) * pictures.size()) {
        // The textures are loaded when the action is made, not as their turns come.
        for (const std::string& picture : pictures) frames_.push_back(loadTexture(picture));
    }

private:
    // Null for a node that is no sprite; the action then runs its time without effect.
    void onStart() override { sprite_ = dynamic_cast<Sprite*>(&target()); }
    void onSeek(double elapsed) override {
        if (!sprite_ || frames_.empty()) return;
        // The slack keeps a picture from coming a frame late. With 4 pictures of 0.25 s, an
        // elapsed 0.49999 would still give picture 1, but with the slack it gives 2. At the end
        // the index comes to 4, which the next line limits to 3.
        const auto frame = static_cast<std::size_t>(progress(elapsed + kTimeSlack) * frames_.size());
        sprite_->showFrame(frames_[std::min(frame, frames_.size() - 1)]);
    }
    void onStop() override { sprite_ = nullptr; }

    std::vector<Ref<Texture>> frames_;
    Sprite* sprite_ = nullptr;
};

class Fill final : public Action {
public:
    Fill(float seconds, float percentage) : Action(seconds), to_(percentage) {}

private:
    void onStart() override {
        meter_ = dynamic_cast<BarMeter*>(&target());
        from_ = meter_ ? meter_->percentage() : 0;
        // Only a start after the first empties a full meter. A fill to `kFull` that is repeated
        // goes from the current level in its first round, then from 0. The exact comparison works
        // because `std::lerp` ends precisely on `to_`.
        if (std::exchange(hasRun_, true) && from_ == BarMeter::kFull) from_ = 0;
    }
    void onSeek(double elapsed) override {
        if (meter_) meter_->setPercentage(std::lerp(from_, to_, progress(elapsed)));
    }

    BarMeter* meter_ = nullptr;
    float from_ = 0;
    float to_;
    bool hasRun_ = false;
};

}  // namespace

Ref<Action> moveTo(float seconds, Vec2 position) {
    return tween(seconds, &Node::position, [position](Node& node, Vec2 from, float progress) {
        node.setPosition(between(from, position, progress));
    });
}

// A jump without height is a straight line.
Ref<Action> moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0, 0);
}

Ref<Action> jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return tween(seconds, &Node::position, [=](Node& node, Vec2 from, float progress) {
        // `arc` runs from 0 to 1 within each jump, and 4 * arc * (1 - arc) is a parabola that
        // peaks at 1 halfway. With height 50 and 2 jumps, progress 0.25 gives arc 0.5 and a lift
        // of 50. At the end `arc` is 0, so the node lands on its offset.
        const float arc = std::fmod(progress * jumps, 1.0f);
        node.setPosition(from + offset * progress + Vec2{0, 4 * height * arc * (1 - arc)});
    });
}

Ref<Action> scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Ref<Action> scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, &Node::scale, [=](Node& node, Vec2 from, float progress) {
        const Vec2 scale = between(from, {scaleX, scaleY}, progress);
        node.setScale(scale.x, scale.y);
    });
}

Ref<Action> rotateTo(float seconds, float degrees) {
    return tween(seconds, &Node::rotation, [degrees](Node& node, float from, float progress) {
        // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes
        // 20, so the node turns on through 360; the last step then sets 10 instead of 370.
        const float turn = std::remainder(degrees - from, 360.0f);
        node.setRotation(progress == 1 ? degrees : from + turn * progress);
    });
}

// Takes the turn as given, so 720 degrees make two full turns.
Ref<Action> rotateBy(float seconds, float degrees) {
    return tween(seconds, &Node::rotation, [degrees](Node& node, float from, float progress) {
        node.setRotation(from + degrees * progress);
    });
}

Ref<Action> fadeTo(float seconds, int opacity) {
    return tween(seconds, &Node::opacity, [opacity](Node& node, int from, float progress) {
        // Rounds instead of cutting off: halfway from 0 to 255 is 127.5, which becomes 128.
        node.setOpacity(static_cast<int>(std::lround(from + (opacity - from) * progress)));
    });
}

// Starts from the node's current opacity, so a node that is already opaque shows no change.
Ref<Action> fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

Ref<Action> fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Ref<Action> blink(float seconds, int times) {
    return make<Blink>(seconds, times);
}

Ref<Action> animate(const std::vector<std::string>& pictures, float secondsPerFrame) {
    return make<Animate>(pictures, secondsPerFrame);
}

Ref<Action> fillTo(float seconds, float percentage) {
    return make<Fill>(seconds, percentage);
}

Ref<Action> delay(float seconds) {
    return make<Delay>(seconds);
}

// `callback` must not be empty, because calling an empty `std::function` throws.
Ref<Action> call(std::function<void()> callback) {
    return make<Instant>([callback = std::move(callback)](Node&) { callback(); });
}

Ref<Action> show() {
    return make<Instant>(&Node::show);
}

Ref<Action> hide() {
    return make<Instant>(&Node::hide);
}

Ref<Action> place(Vec2 position) {
    return make<Instant>([position](Node& node) { node.setPosition(position); });
}

Ref<Action> removeSelf() {
    return make<Instant>(&Node::removeFromParent);
}

}  // namespace stagekit
