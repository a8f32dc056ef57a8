// Making skeleton animations, asking them questions, and dressing them.
#pragma once

#include <string>

#include "scene/Skeleton.h"

namespace tovaline {

using namespace stagekit;

Skeleton* createSkeletonAnimation(Node* parent, const std::string& skeletonFile, const std::string& atlasFile,
                                  float scale, Vec2 point, int z);
/// This one loops "Idle" from the start.
Skeleton* createSkeletonAnimationWithData(Node* parent, const Ref<SkeletonData>& data, float scale,
                                          Vec2 point, int z);

/// Whether track 0 plays the animation of this name.
bool CompareRunningAnimation(const Skeleton* skeleton, const std::string& name);
/// 0 when there is none of this name.
float GetAnimationDuration(const Skeleton* skeleton, const std::string& name);
/// One of the animations with "tap" in their name, in any case; its index, an `int`, becomes the
/// skeleton's user data. "NOTFOUND" when there is none.
std::string GetRandomTapAnimation(Skeleton* skeleton);

void HideSlot(Skeleton* skeleton, const std::string& name);
void ShowSlot(Skeleton* skeleton, const std::string& name);
// The same for every slot whose name contains `part`.
void HideSlotSubStr(Skeleton* skeleton, const std::string& part);
void ShowSlotSubStr(Skeleton* skeleton, const std::string& part);

// A log line for each.
void PrintAllAnimation(const Skeleton* skeleton);
void PrintAllSlots(const Skeleton* skeleton);
void PrintAllBones(const Skeleton* skeleton);
void PrintAllBonesPosition(const Skeleton* skeleton);

}  // namespace tovaline
