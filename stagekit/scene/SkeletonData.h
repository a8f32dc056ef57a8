// What a skeleton is made of, read from two plists.
//
// The skeleton file:
//   bones       an array of {name, parent, x, y, rotation, scaleX, scaleY}. Only the name is needed. A
//               parent is listed before its children, whose values are in its space.
//   slots       an array of {name, bone, attachment, alpha}, from back to front. Alpha runs from 0 to 1.
//   animations  for each name, an array of timelines: {bone, property, keys} moves one of a bone's five
//               values, and {slot, keys} fades a slot. The keys are an array of {time, value} in the
//               order of their times. An animation lasts until its last key.
//
// The atlas file gives the picture of each attachment, under the attachment's name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/Texture.h"

namespace stagekit {

struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

struct SkeletonData : Counted {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        BonePose setupPose;
    };

    /// Shows a picture, centred on a bone.
    struct Slot {
        std::string name;
        std::size_t bone;
        Ref<Texture> texture;  // null without an attachment
        float setupAlpha;
    };

    struct Key {
        float time;
        float value;
    };

    struct Timeline {
        /// Runs straight from key to key, and stays level before the first and after the last.
        float valueAt(double time) const;

        /// Null on a slot's timeline.
        float BonePose::*property;
        /// The index of the bone or the slot.
        std::size_t target;
        std::vector<Key> keys;
    };

    struct Animation {
        std::string name;
        std::vector<Timeline> timelines;
        float duration;
    };

    /// Never null: a missing or broken file is reported and gives a skeleton with nothing in it.
    static Ref<SkeletonData> load(const std::string& skeletonFile, const std::string& atlasFile);

    std::optional<std::size_t> findBone(std::string_view name) const;
    std::optional<std::size_t> findSlot(std::string_view name) const;
    /// Null when there is none of that name.
    const Animation* findAnimation(std::string_view name) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    /// In the order of their names.
    std::vector<Animation> animations;
};

}  // namespace stagekit
