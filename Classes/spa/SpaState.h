// The names of the spa's states. Much of its progress is kept in the tags of its sprites.
#pragma once

namespace tovaline::spa {

/// Mask points, and the eyes and lashes on which slices and creams are laid.
enum TargetTag { kOpen = 10, kCovered = 20 };
/// Cucumber slices and the nose strip.
enum PlacementTag { kOffFace = 0, kOnFace = 20, kWashedOff = 30 };
/// Pimples, marks and stray hairs. The first of a kind is tagged again when the last has gone.
enum BlemishTag { kRemoved = 10, kAllRemoved = 20 };
enum DropTag { kDry = 0, kWiped = 10, kWet = 20 };
enum OverlayTag { kUnpainted = 0, kPainted = 10 };
enum CoverTag { kStale = 1, kBaked = 2 };
enum SparkleTag { kCelebrated = 10 };

enum Mask { kDirtMask, kDotMask, kSprayMask, kMaskCount };

/// What is rewarded only the first time that it is done.
enum Step {
    kMaskApplied = 1,
    kMaskWashed,
    kDotsWashed,
    kDotsApplied,
    kCucumbersWashed,
    kEyesCreamed,
    kSteamed,
    kNoseStripped,
    kSprayed,
    kGlowing,
    kShining,
    kMaskDried = 15,
    kDotsDried,
    kStepSlots
};

/// What the girl asks for, each at most once a visit.
enum Instruction {
    kNoInstruction,
    kApplyMask,
    kHush,  // says nothing, and so cuts the line before it short
    kTakeShower,
    kWipeFace,
    kRemovePimples,
    kRemoveMarks,
    kShapeBrows = 8,
    kTakeSteam,
    kInstructionSlots
};

/// The scene layer is squashed by as much as the tall window stretches it.
inline constexpr float kSquash = 0.8f;

// The z orders of the scene layer that matter in more than one place.
inline constexpr int kProbeZ = -1;  // behind the background, so never seen
inline constexpr int kOnFaceZ = 16;
inline constexpr int kToolZ = 30;
inline constexpr int kFrontZ = 100;

}  // namespace tovaline::spa
