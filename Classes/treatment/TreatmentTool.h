#pragma once

#include <cstddef>

namespace tovaline {

/// A slot of the face treatment's panel, in the order of play. Each bowl takes three slots.
enum class TreatmentTool {
    IceBowlBack,
    IceCubes,
    IceBowlFront,
    Injector,
    PimpleRemover,
    PimpleWrap,
    Bandage,
    Plucker,
    CottonBowlBack,
    CottonBalls,
    CottonBowlFront,
    Laser,
    Sponge,
    HairRemover,
    Spray,
    Towel,
    WaxingBox,
    NoTool = 100,
};

constexpr std::size_t slotOf(TreatmentTool tool) {
    return static_cast<std::size_t>(tool);
}

inline constexpr std::size_t kTreatmentSlots = slotOf(TreatmentTool::WaxingBox) + 1;

constexpr bool isIceBowl(TreatmentTool tool) {
    return tool <= TreatmentTool::IceBowlFront;
}

constexpr bool isCottonBowl(TreatmentTool tool) {
    return tool >= TreatmentTool::CottonBowlBack && tool <= TreatmentTool::CottonBowlFront;
}

}  // namespace tovaline
