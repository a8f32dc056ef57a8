/*
 * Creates skeletons under a parent node, answers questions about their animations, and shows or
 * hides their slots by name. The slot functions share one loop and differ only in how they match
 * and which alpha they set. The main track is the one that gets "Idle" and the one that is asked
 * what is running.
 */
#include "kit/SkeletonHelpers.h"

#include <cctype>

#include "core/Log.h"
#include "scene/Stage.h"

namespace tovaline {
namespace {

constexpr int kMainTrack = 0;

enum class Match { WholeName, PartOfName };

Skeleton* addSkeleton(Node* parent, const Ref<SkeletonData>& data, float scale, Vec2 point, int z) {
    Skeleton* skeleton = parent->addChild(make<Skeleton>(data), z);
    skeleton->setScale(scale);
    skeleton->setPosition(point);
    return skeleton;
}

// Visits the whole slot list without stopping at the first match, so every fitting slot changes.
// When nothing fits, nothing changes and no warning is logged.
void setSlotsShown(Skeleton* skeleton, const std::string& text, Match match, bool shown) {
    const auto& slots = skeleton->data().slots;
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        const std::string& name = slots[slot].name;
        // Skips the slots that do not match. With the text "hat", a slot "hat_red" passes for
        // `PartOfName` but not for `WholeName`. Both comparisons are case-sensitive.
        if (match == Match::WholeName ? name != text : name.find(text) == std::string::npos) continue;
        // Hiding only sets the slot's alpha to 0; showing sets it to 1, not to an earlier value.
        skeleton->setSlotAlpha(slot, shown ? 1 : 0);
        logDebug("Slot %s", name.c_str());
        logDebug("Str %s", text.c_str());
        logDebug(shown ? "show %d" : "Hidden %d", slot);
    }
}

std::string lowerCased(std::string text) {
    // `std::tolower` is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast to unsigned char first.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

Skeleton* createSkeletonAnimation(Node* parent, const std::string& skeletonFile, const std::string& atlasFile,
                                  float scale, Vec2 point, int z) {
    // Loads the data on each call and starts no animation, unlike the variant that is handed its
    // data.
    return addSkeleton(parent, SkeletonData::load(skeletonFile, atlasFile), scale, point, z);
}

Skeleton* createSkeletonAnimationWithData(Node* parent, const Ref<SkeletonData>& data, float scale,
                                          Vec2 point, int z) {
    Skeleton* skeleton = addSkeleton(parent, data, scale, point, z);
    skeleton->setSlotsToSetupPose();
    skeleton->setAnimation(kMainTrack, "Idle", true);
    return skeleton;
}

bool CompareRunningAnimation(const Skeleton* skeleton, const std::string& name) {
    // Null when the track plays nothing, which counts as no match. Animations that the skeleton
    // actions start on track 1 are not seen here.
    const auto* running = skeleton->animationOn(kMainTrack);
    return running && running->name == name;
}

float GetAnimationDuration(const Skeleton* skeleton, const std::string& name) {
    const auto* animation = skeleton->data().findAnimation(name);
    return animation ? animation->duration : 0;
}

// Collects the indices of the fitting animations first, then draws among them, so each has the
// same chance. With "Idle", "Tap1", "walk" and "bigTAP" the list is 1 and 3.
std::string GetRandomTapAnimation(Skeleton* skeleton) {
    const auto& animations = skeleton->data().animations;
    std::vector<int> taps;
    for (int index = 0; index < std::ssize(animations); ++index) {
        if (lowerCased(animations[index].name).find("tap") != std::string::npos) taps.push_back(index);
    }
    // Returns before the draw, which needs at least one entry, and leaves the user data as it was.
    if (taps.empty()) return "NOTFOUND";
    const int picked = taps[chance().below(static_cast<int>(taps.size()))];
    // The index counts in the skeleton's full animation list, not among the taps.
    skeleton->userData = picked;
    return animations[picked].name;
}

void HideSlot(Skeleton* skeleton, const std::string& name) {
    setSlotsShown(skeleton, name, Match::WholeName, false);
}

void ShowSlot(Skeleton* skeleton, const std::string& name) {
    setSlotsShown(skeleton, name, Match::WholeName, true);
}

void HideSlotSubStr(Skeleton* skeleton, const std::string& part) {
    setSlotsShown(skeleton, part, Match::PartOfName, false);
}

void ShowSlotSubStr(Skeleton* skeleton, const std::string& part) {
    setSlotsShown(skeleton, part, Match::PartOfName, true);
}

void PrintAllAnimation(const Skeleton* skeleton) {
    for (const auto& animation : skeleton->data().animations) {
        logDebug("%s,%f", animation.name.c_str(), animation.duration);
    }
}

void PrintAllSlots(const Skeleton* skeleton) {
    for (const auto& slot : skeleton->data().slots) logDebug("%s", slot.name.c_str());
}

void PrintAllBones(const Skeleton* skeleton) {
    for (const auto& bone : skeleton->data().bones) logDebug("%s", bone.name.c_str());
}

void PrintAllBonesPosition(const Skeleton* skeleton) {
    // An index loop, because the pose is asked for by bone number.
    for (std::size_t bone = 0; bone < skeleton->data().bones.size(); ++bone) {
        const BonePose pose = skeleton->boneInSkeleton(bone);
        logDebug("X:%f,Y:%f", pose.x, pose.y);
    }
}

}  // namespace tovaline
