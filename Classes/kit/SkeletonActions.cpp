/*
 * Keeps a sprite on a bone of its parent skeleton. Attaching stores the bone's name and the
 * offsets, and each frame then looks the bone up again and copies its pose.
 */
#include "kit/SkeletonActions.h"

#include "core/Log.h"

namespace tovaline {

QvSkeletonSprite* QvSkeletonSprite::create(const std::string& file, Skeleton* skeleton) {
    return skeleton->addChild(Ref(new QvSkeletonSprite(file)));
}

void QvSkeletonSprite::attachToBone(const std::string& name, const Offsets& offsetsFromBone) {
    // Checked before anything is stored, so a wrong name leaves an earlier attachment working.
    if (!findBone(name)) return logWarning("The skeleton has no bone \"%s\"", name.c_str());
    boneName = name;
    offsets = offsetsFromBone;
    // Followed once at once, so the sprite need not wait a frame for its place.
    followBone();
    everyFrame(&QvSkeletonSprite::followBone);
}

// Asked anew each time, since the sprite may have been handed to another parent.
std::optional<BonePose> QvSkeletonSprite::findBone(const std::string& name) const {
    const auto* skeleton = dynamic_cast<const Skeleton*>(parent());
    const auto bone = skeleton ? skeleton->data().findBone(name) : std::nullopt;
    if (!bone) return std::nullopt;
    return skeleton->boneInSkeleton(*bone);
}

void QvSkeletonSprite::followBone() {
    const auto bone = findBone(boneName);
    // Without a bone the sprite keeps its last pose.
    if (!bone) return;
    if (followsPosition) setPosition(Vec2{bone->x, bone->y} + offsets.position);
    if (followsRotation) setRotation(bone->rotation + offsets.rotation);
    // Scale offsets are added, not multiplied: bone scale 1 with offset 0.5 gives 1.5.
    if (followsScale) setScale(bone->scaleX + offsets.scale.x, bone->scaleY + offsets.scale.y);
}

}  // namespace tovaline
