#pragma once

#include <memory>

#include "core/Geometry.h"
#include "services/Plist.h"

namespace tovaline {

using namespace stagekit;

/// Where the hair salon puts the parts of her face and the root of every strand, read from
/// HairSalonConfig.plist. Positions have the layout factors applied. What the file lacks reads as 0.
class HairSalonViewConfig {
public:
    HairSalonViewConfig() = delete;

    /// Loads the file. The launch calls it once, before anything else here is asked.
    static void Initialize();

    static Vec2 PositionOfObject(const char* name);
    static Vec2 PositionOfFrontHair(int index);
    static Vec2 PositionOfBackHair(int index);
    static int totalFrontHair();
    static int totalBackHair();

private:
    static const Plist& group(const char* name);

    static inline std::unique_ptr<const Plist> configDictionary;
};

}  // namespace tovaline
