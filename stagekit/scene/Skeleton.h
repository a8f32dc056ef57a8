#pragma once

#include <any>
#include <deque>
#include <map>

#include "scene/Node.h"
#include "scene/SkeletonData.h"

namespace stagekit {

/// Pictures on a tree of bones. Animations play on numbered tracks, one at a time on each; where two
/// move the same value, the higher track wins. Bones and slots go by their index in the data.
class Skeleton : public Node {
public:
    explicit Skeleton(Ref<SkeletonData> data);

    const SkeletonData& data() const { return *data_; }

    // A name that the data does not have costs a warning and changes nothing.
    /// Replaces what the track plays and all that waits on it.
    void setAnimation(int track, const std::string& name, bool loops);
    /// Plays when the animation before it ends, or ends a round. On an idle track it plays at once.
    void queueAnimation(int track, const std::string& name, bool loops);
    /// Null once the track has played all that it was given.
    const SkeletonData::Animation* animationOn(int track) const;

    void setToSetupPose();
    void setSlotsToSetupPose();

    float slotAlpha(std::size_t slot) const { return slotAlphas_.at(slot); }
    void setSlotAlpha(std::size_t slot, float alpha) { slotAlphas_.at(slot) = alpha; }
    /// Where a bone stands now, in the skeleton's own space.
    BonePose boneInSkeleton(std::size_t bone) const;

    void draw(Painter& painter, const Transform& placement) const override;

    /// For the game to use as it likes.
    std::any userData;

private:
    struct Entry {
        const SkeletonData::Animation* animation;
        bool loops;
        double time = 0;
    };
    /// The entry that plays, and behind it those that wait.
    using Track = std::deque<Entry>;

    std::optional<Entry> entryFor(const std::string& name, bool loops) const;
    void advanceTracks();
    void advance(Track& track, double seconds);
    void apply(const Entry& entry);
    Transform placementOf(std::size_t bone) const;

    Ref<SkeletonData> data_;
    std::vector<BonePose> bonePoses_;
    std::vector<float> slotAlphas_;
    std::map<int, Track> tracks_;
};

}  // namespace stagekit
