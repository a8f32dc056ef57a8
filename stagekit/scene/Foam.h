#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "drawing/Flattening.h"
#include "scene/NewestCover.h"
#include "scene/Sprite.h"

namespace stagekit {

/// How a bubble moves: it swells from nothing to `largest` in `swellSeconds`, shrinks to `smallest` in
/// `shrinkSeconds`, and swells and shrinks between the two from then on, for as long as it lives.
struct Pulse {
    float swellSeconds = 0;
    float largest = 1;
    float shrinkSeconds = 0;
    float smallest = 1;
};

/// Bubbles of one picture, each pulsing at its own pace. Each moves to the last bit as
/// `forever(sequence(scaleTo(swell, largest), scaleTo(shrink, smallest)))` would move it from scale 0, but
/// one action of the foam's own moves them all, so a bubble runs none. A bubble that newer ones hide
/// wholly, however far they shrink, is left out of the drawing until one of those goes.
///
/// The bubbles are sprites, to be found, measured and removed like any other, in the order in which they
/// were added, and the foam has no other children. Only the foam scales them; they stay where they were
/// put, upright, with the colour and opacity that they were made with.
class Foam : public Node {
public:
    explicit Foam(const std::string& picture);

    /// A bubble at `position`, at scale 0, that starts to swell with the next frame.
    Sprite* addBubble(Vec2 position, int tag, const Pulse& pulse);

    /// How many bubbles are left out of the drawing now.
    std::size_t buriedCount() const;

    void draw(Painter& painter, const Transform& placement) const override;
    bool drawsItsChildren() const override { return true; }

private:
    class Clock;

    /// Where a bubble is in its pulse: the state of the actions that it would run, and no more.
    struct Beat {
        double elapsed = 0;
        double roundsDone = 0;
        bool isRoundRunning = false;
        int step = 0;
        double stepStart = 0;
        bool hasStepStarted = false;
        Vec2 from;
    };

    struct Bubble {
        Ref<Sprite> sprite;
        Pulse pulse;
        Beat beat;
        std::uint64_t addedIn = 0;
        bool hasSwollen = false;
        bool isBuried = false;
        bool isGone = false;
        // Left off the stage, it stopped as its actions would have.
        bool isStill = false;
    };

    void onLeaveStage() override;
    /// One frame of every bubble's pulse, and of the search for bubbles to bury.
    void beat(double seconds);
    static void advance(Bubble& bubble, double seconds);
    static void seekRound(Bubble& bubble, double elapsed);

    /// Takes note of the bubbles that were removed, and brings back what they helped to hide.
    void noticeRemovals() const;
    /// A bubble that has swollen hides what lies under it, and may be hidden itself.
    void settle(std::size_t index) const;
    void coverWith(std::size_t index) const;
    bool isHiddenByNewer(std::size_t index) const;
    bool covers(const Bubble& bubble) const;
    void forgetRemoved() const;

    /// Draws the foam as one picture, when every bubble shows as it was made and upright: cheaper than
    /// the bubbles one by one however deep they lie, and the same but for a shade here and there where
    /// several show through each other. False when it cannot.
    bool drawFlat(Painter& painter, const Transform& placement) const;
    /// What flattens the bubbles' picture; null when its file gives no picture of the texture's size.
    std::unique_ptr<Flattener> readFlattener() const;
    /// Where each bubble lies on the canvas. False when one is not plain or not upright.
    bool placeStamps(const Transform& toPixels) const;
    bool isPlain(const Sprite& sprite) const;

    /// The box that a bubble's picture may draw in, at every size of its pulse.
    static Rect reachOf(const Bubble& bubble);
    /// The bubbles whose reach meets a box, each once, in no particular order.
    const std::vector<std::size_t>& near(const Rect& box) const;
    void file(std::size_t index) const;

    /// Boxes of the picture, in fractions of it, that are opaque all through.
    const std::vector<Rect>& solidParts() const;

    Ref<Texture> texture_;
    mutable std::vector<Rect> solidParts_;
    bool isClockRunning_ = false;
    // Changed while drawing too: a bubble may be removed between two frames, and what it hid must show.
    mutable std::vector<Bubble> bubbles_;
    mutable std::size_t goneCount_ = 0;
    mutable std::unordered_map<std::int64_t, std::vector<std::size_t>> buckets_;
    mutable std::vector<std::size_t> near_;
    mutable std::vector<std::uint32_t> seen_;
    mutable std::uint32_t lastSeen_ = 0;
    mutable NewestCover newest_;
    // For each part of the bubbles, those that finished their first swell in the last frame.
    std::vector<std::vector<std::size_t>> swollen_;

    // The foam flattened into one picture, which the bubbles' own picture is read again for.
    mutable bool hasLookedForPixels_ = false;
    mutable std::unique_ptr<Flattener> flattener_;
    mutable std::vector<Stamp> stamps_;
    mutable std::vector<char> isPartPlain_;
    mutable Image flat_;
};

}  // namespace stagekit
