/*
 * Answers where the parts of the face and the roots of the strands go, and how many strands there
 * are, from one plist loaded by Initialize. Every question passes through group, which
 * dereferences the loaded dictionary, so Initialize has to come first. Gaps in the file give a
 * warning at load and zeros later, not a failure.
 */
#include "salon/HairSalonViewConfig.h"

#include "core/Log.h"
#include "kit/Layout.h"
#include "scene/Stage.h"

namespace tovaline {
namespace {

constexpr const char* kFile = "HairSalonConfig.plist";
constexpr const char* kFrontHair = "FrontHair";
constexpr const char* kBackHair = "BackHair";
// Serves the check at load alone: a group left out here is still read, but nobody is warned when
// it is missing.
constexpr std::array kGroups{"Character_EyeWhitePart",
                             "Character_EyeLance1",
                             "Character_EyeLance2",
                             "Character_Body",
                             "Character_EyeBrow",
                             "Character_Lips",
                             "Character_EyeLash",
                             "Character_EyeAnimation",
                             kFrontHair,
                             kBackHair};

void warnOfMissingGroups(const Plist& root) {
    std::string missing;
    for (const char* name : kGroups) {
        if (!root[name].exists()) missing += std::string(missing.empty() ? "" : ", ") + name;
    }
    if (!missing.empty()) logWarning("%s lacks %s", kFile, missing.c_str());
}

Vec2 rootOfStrand(const Plist& strands, int index) {
    // Strand 12 is key "12" in both PosX and PosY, two parallel tables.
    const std::string key = std::to_string(index);
    return scaled(strands["PosX"][key].number(), strands["PosY"][key].number());
}

int countStrands(const Plist& strands) {
    // Counts PosX alone, so a strand without a PosY entry still counts and gets a y of 0.
    return static_cast<int>(strands["PosX"].size());
}

}  // namespace

void HairSalonViewConfig::Initialize() {
    configDictionary = std::make_unique<const Plist>(Plist::load(stage().files(), kFile));
    // A missing file has been reported already.
    if (configDictionary->exists()) warnOfMissingGroups(*configDictionary);
}

const Plist& HairSalonViewConfig::group(const char* name) {
    return (*configDictionary)[name];
}

Vec2 HairSalonViewConfig::PositionOfObject(const char* name) {
    const Plist& part = group(name);
    return scaled(part["PosX"].number(), part["PosY"].number());
}

Vec2 HairSalonViewConfig::PositionOfFrontHair(int index) {
    return rootOfStrand(group(kFrontHair), index);
}

Vec2 HairSalonViewConfig::PositionOfBackHair(int index) {
    return rootOfStrand(group(kBackHair), index);
}

int HairSalonViewConfig::totalFrontHair() {
    return countStrands(group(kFrontHair));
}

int HairSalonViewConfig::totalBackHair() {
    return countStrands(group(kBackHair));
}

}  // namespace tovaline
