// The head of hair: rooting the strands, and the style that they start in.
#include <span>

#include "core/Log.h"
#include "kit/Builders.h"
#include "salon/HairSalon.h"
#include "salon/HairSalonViewConfig.h"
#include "salon/StartingStyle.h"

namespace tovaline {
namespace {

using namespace salon;

constexpr Color kUndyed{236, 188, 147};
constexpr Color kStartingDye{64, 64, 64};

// Keeps the loops in addStrands within kMostStrandsPerSide. Smaller counts pass unchanged, and
// zero simply leaves that side bare.
int usableCount(int configured) {
    if (configured <= kMostStrandsPerSide) return configured;
    logWarning("The hair salon uses only the first %d of %d strands", kMostStrandsPerSide, configured);
    return kMostStrandsPerSide;
}

Sprite* rootStrand(Layer* salonLayer, Side side, Vec2 configured) {
    Sprite* sprite = createSprite(salonLayer, pictureOf(StrandStyle::Straight), nudgedRoot(side, configured),
                                  side == kFront ? kFrontHairZ : kBackHairZ);
    // The anchor sits near the lower edge of the picture, at the root. Rotation therefore swings
    // the tip, and a smaller vertical scale shortens the strand from the tip while the root stays
    // put.
    sprite->setAnchor({0.5f, side == kFront ? 0.03f : 0.04f});
    sprite->setColor(kUndyed);
    return sprite;
}

}  // namespace

// Has to run before SetDefaultHait, which reaches the sprites through strandAt.
void HairSalon::addStrands() {
    frontHairCount = usableCount(HairSalonViewConfig::totalFrontHair());
    backHairCount = usableCount(HairSalonViewConfig::totalBackHair());
    for (int index = 0; index < frontHairCount; ++index) {
        FrontHair[index] = rootStrand(this, kFront, HairSalonViewConfig::PositionOfFrontHair(index));
    }
    for (int index = 0; index < backHairCount; ++index) {
        BackHair[index] = rootStrand(this, kBack, HairSalonViewConfig::PositionOfBackHair(index));
    }
    // Despite their names these arrays hold a StrandStyle per strand, not a flag. They must match
    // the picture that rootStrand gave.
    isFrontHairStraight.fill(StrandStyle::Straight);
    isBackHairStraight.fill(StrandStyle::Straight);
}

// Gives a view of one strand, not a copy of its state: writing to style or prevRotation changes
// the arrays. The sprite pointer is dereferenced unchecked, so the index must belong to a rooted
// strand.
Strand HairSalon::strandAt(Side side, int index) {
    const bool isFront = side == kFront;
    return {.sprite = *(isFront ? FrontHair : BackHair)[index],
            .side = side,
            .style = (isFront ? isFrontHairStraight : isBackHairStraight)[index],
            .prevRotation = prevRotation[side][index],
            .dragAngle = dragAngle[side][index]};
}

void HairSalon::SetDefaultHait() {
    const auto pose = [this](Side side, std::span<const StartingPose> rows) {
        // Table and head may differ in length. With 40 rows and 50 strands, strands 40 to 49 would
        // keep their rooted pose and straight style, and only get the dye; surplus rows are
        // ignored.
        const int count = std::min(strandCount(side), static_cast<int>(rows.size()));
        for (int index = 0; index < count; ++index) {
            const Strand strand = strandAt(side, index);
            strand.sprite.setRotation(rows[index].rotation);
            strand.sprite.setScaleY(static_cast<float>(rows[index].length * POSY));
            strand.style = rows[index].style;
        }
    };
    pose(kFront, kFrontStartingStyle);
    pose(kBack, kBackStartingStyle);
    // A second pass over the whole head, after both sides are posed, because the picture follows
    // from the style just stored.
    forEachStrand([](const Strand& strand) {
        strand.sprite.setColor(kStartingDye);
        strand.sprite.setTexture(pictureOf(strand.style));
    });
    // Comes last so that the remembered angles are those of the starting style.
    SetPreviousRotation();
}

void HairSalon::SetPreviousRotation() {
    forEachStrand([](const Strand& strand) { strand.prevRotation = strand.sprite.rotation(); });
}

}  // namespace tovaline
