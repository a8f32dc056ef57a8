// Skeleton animations as steps of a sequence, and a sprite that rides on a bone.
#pragma once

#include "scene/Skeleton.h"
#include "scene/Sprite.h"

namespace tovaline {

using namespace stagekit;

enum class AnimationStart { AfterTheOthers, AtOnceFromSetupPose };

/// Gives a skeleton an animation to play over its main one, taking no time. It may run on any node.
template <AnimationStart how>
class QvAnimationAction final : public Action {
public:
    static Ref<QvAnimationAction> create(Skeleton* skeleton, const std::string& name, bool loops) {
        return make<QvAnimationAction>(skeleton, name, loops);
    }
    QvAnimationAction(Skeleton* skeleton, std::string name, bool loops)
        : skeleton(skeleton), name(std::move(name)), loops(loops) {}

private:
    static constexpr int kTrack = 1;

    void onStart() override {
        if constexpr (how == AnimationStart::AfterTheOthers) {
            skeleton->queueAnimation(kTrack, name, loops);
        } else {
            skeleton->setToSetupPose();
            skeleton->setAnimation(kTrack, name, loops);
        }
    }

    Ref<Skeleton> skeleton;
    std::string name;
    bool loops;
};

using QvAddAnimation = QvAnimationAction<AnimationStart::AfterTheOthers>;
using QvSetAnimation = QvAnimationAction<AnimationStart::AtOnceFromSetupPose>;

/// A child of a skeleton that follows one of its bones.
class QvSkeletonSprite final : public Sprite {
public:
    /// Added to what the bone has.
    struct Offsets {
        Vec2 position = {};
        float rotation = 0;
        Vec2 scale = {};
    };

    /// The sprite adds itself to the skeleton, which owns it.
    static QvSkeletonSprite* create(const std::string& file, Skeleton* skeleton);

    /// A name that the skeleton does not have costs a warning and changes nothing.
    void attachToBone(const std::string& name, const Offsets& offsetsFromBone);
    void attachToBone(const std::string& name) { attachToBone(name, Offsets()); }

    bool followsPosition = true;
    bool followsRotation = true;
    bool followsScale = true;

    // Kept for the sprite's user; following takes no notice of them.
    bool isForcedVisible = false;
    std::vector<std::string> excludedAnimations;

private:
    explicit QvSkeletonSprite(const std::string& file) : Sprite(file) {}

    std::optional<BonePose> findBone(const std::string& name) const;
    void followBone();

    std::string boneName;
    Offsets offsets;
};

}  // namespace tovaline
