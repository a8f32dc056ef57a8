/*
 * Plays animations by writing their values into the skeleton's own copy of the pose, while the
 * loaded data stays as it is. Each frame advances the tracks in turn, and draw then places every
 * slot's picture by multiplying the transforms along its bone's chain of parents. A value that no
 * playing animation moves keeps what was last written to it. Poses and alphas share their indices
 * with the bones and slots of the data.
 */
#include "scene/Skeleton.h"

#include "core/Log.h"
#include "drawing/Painter.h"
#include "scene/Stage.h"

namespace stagekit {

Skeleton::Skeleton(Ref<SkeletonData> data) : data_(std::move(data)) {
    setToSetupPose();
    everyFrame(&Skeleton::advanceTracks);
}

void Skeleton::setAnimation(int track, const std::string& name, bool loops) {
    // Assigning a list of one entry drops the whole queue and starts at time 0.
    if (const auto entry = entryFor(name, loops)) tracks_[track] = {*entry};
}

void Skeleton::queueAnimation(int track, const std::string& name, bool loops) {
    if (const auto entry = entryFor(name, loops)) tracks_[track].push_back(*entry);
}

std::optional<Skeleton::Entry> Skeleton::entryFor(const std::string& name, bool loops) const {
    if (const auto* animation = data_->findAnimation(name)) return Entry{animation, loops};
    logWarning("The skeleton has no animation \"%s\"", name.c_str());
    return std::nullopt;
}

const SkeletonData::Animation* Skeleton::animationOn(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() || found->second.empty() ? nullptr : found->second.front().animation;
}

// The tracks are left alone, so an animation still playing writes its values again at the next
// frame.
void Skeleton::setToSetupPose() {
    bonePoses_.clear();
    for (const auto& bone : data_->bones) bonePoses_.push_back(bone.setupPose);
    setSlotsToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    slotAlphas_.clear();
    for (const auto& slot : data_->slots) slotAlphas_.push_back(slot.setupAlpha);
}

void Skeleton::advanceTracks() {
    // The map runs through the tracks by rising number, so a higher track writes last and its
    // value stays.
    for (auto& [number, track] : tracks_) advance(track, stage().frameInterval());
}

// The time that an animation leaves over goes to the next one, or to its own next round.
void Skeleton::advance(Track& track, double seconds) {
    while (!track.empty()) {
        Entry& entry = track.front();
        const double duration = entry.animation->duration;
        entry.time += seconds;
        // A loop goes round only while nothing waits behind it. With a duration of 2, a time of
        // 1.9 plus 0.3 wraps to 0.2. A duration of 0 skips the remainder, which would not be a
        // number.
        if (entry.loops && track.size() == 1) {
            if (duration > 0) entry.time = std::fmod(entry.time, duration);
            return apply(entry);
        }
        // Applied before the entry can be removed, so an animation that ends in this step still
        // leaves its last values.
        apply(entry);
        if (entry.time + kTimeSlack < duration) return;
        // With a duration of 1, a time of 1.05 hands 0.05 on. The lower bound serves an entry that
        // ended within the slack, just short of its duration. The upper bound serves a loop of
        // duration 0, whose time has grown over many frames: no more than this step's share is
        // passed on.
        seconds = std::clamp(entry.time - duration, 0.0, seconds);
        track.pop_front();
    }
}

void Skeleton::apply(const Entry& entry) {
    for (const auto& timeline : entry.animation->timelines) {
        // A null property marks a slot's timeline, and target then counts slots instead of bones.
        float& value =
            timeline.property ? bonePoses_[timeline.target].*timeline.property : slotAlphas_[timeline.target];
        value = timeline.valueAt(entry.time);
    }
}

Transform Skeleton::placementOf(std::size_t bone) const {
    Transform placement;
    // Climbs from the bone to its root, putting each parent's transform in front of what has been
    // gathered.
    for (std::optional link = bone; link; link = data_->bones[*link].parent) {
        const BonePose& pose = bonePoses_.at(*link);
        placement =
            Transform::placing({pose.x, pose.y}, pose.rotation, {pose.scaleX, pose.scaleY}) * placement;
    }
    return placement;
}

BonePose Skeleton::boneInSkeleton(std::size_t bone) const {
    const auto [xAxis, yAxis, origin] = placementOf(bone);
    // A negative determinant means that the axes are mirrored, which is reported as a negative
    // scaleY: axes (1, 0) and (0, -2) give scaleX 1 and scaleY -2.
    const bool isMirrored = xAxis.x * yAxis.y < xAxis.y * yAxis.x;
    return {.x = origin.x,
            .y = origin.y,
            .rotation = toDegrees(std::atan2(-xAxis.y, xAxis.x)),
            .scaleX = xAxis.length(),
            .scaleY = isMirrored ? -yAxis.length() : yAxis.length()};
}

void Skeleton::draw(Painter& painter, const Transform& placement) const {
    for (std::size_t index = 0; index < data_->slots.size(); ++index) {
        const SkeletonData::Slot& slot = data_->slots[index];
        if (!slot.texture) continue;
        const Size size = slot.texture->size();
        const Transform centred{.origin = -size.centre()};
        // Half alpha at opacity 255 is 127.5, which rounds to 128.
        const auto slotOpacity = std::lround(std::clamp(slotAlphas_[index], 0.0f, 1.0f) * opacity());
        painter.drawPicture(*slot.texture, placement * placementOf(slot.bone) * centred, size,
                            Pixel::of(color(), static_cast<int>(slotOpacity)));
    }
}

}  // namespace stagekit
