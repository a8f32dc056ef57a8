// Washing, combing, drying and regrowing, and the bubbles and drops that come of it.
#include "salon/HairSalon.h"

namespace tovaline {
namespace {

using namespace salon;

constexpr float kDegreesPerRadian = 57.29578f;

constexpr Vec2 kTallLatherOffset{-5, 10};
constexpr float kShampooHandRise = 50;
constexpr float kLatherRightLimit = 630;

// From the finger: where the water leaves the shower's head, and where it lands.
constexpr Vec2 kNozzleOffset{-90, 115};
constexpr Vec2 kSplashOffset{-120, 11};
constexpr float kSplashScale = 4;
/// Drops are rinsed out of her eyes.
constexpr Rect kFace{240, 510, 308, 140};

constexpr float kGrowthPerMove = 0.1f;

/// Half a pulse of a bubble or a drop. Each has its own pace.
float anyBeat() {
    return 0.3f + 0.3f * chance().fraction();
}

/// A list of its own, so that the caller may remove them as it goes.
template <class Test>
std::vector<Node*> childrenThat(const Node* batch, Test passes) {
    std::vector<Node*> found;
    for (const Ref<Node>& child : batch->children()) {
        if (passes(*child)) found.push_back(child.get());
    }
    return found;
}

std::vector<Node*> childrenMeeting(const Node* batch, const Rect& area) {
    return childrenThat(batch, [&](const Node& child) { return child.box().intersects(area); });
}

}  // namespace

void HairSalon::Shampoo_Method(Vec2 point) {
    const Vec2 offset = isIphone5 ? kTallLatherOffset : Vec2{};
    const Vec2 at = inWindow(point);
    shampooHand->setPosition(at + Vec2{0, offset.y + kShampooHandRise * POSY});
    if (at.x >= kLatherRightLimit * POSX) return;
    for (int index = 0; index < frontHairCount; ++index) {
        if (strandAt(kFront, index).holds(at, offset.y)) return addBubble(at + offset);
    }
}

void HairSalon::addBubble(Vec2 position) {
    bubbleBatch->addBubble(position, nextBubbleTag++,
                           {.swellSeconds = anyBeat(),
                            .largest = 0.9f * POSSCALE,
                            .shrinkSeconds = anyBeat(),
                            .smallest = 0.7f * POSSCALE});
}

void HairSalon::Towel_Method(Vec2 point) {
    towelOverlay->setPosition(point);
    CombMethod(point);
    wipeBubbles(towelOverlay->box());
    wipeDrops(towelOverlay->box());
}

// Strands take the direction of the whole drag, not of the last move, so one stroke lays them all alike.
void HairSalon::CombMethod(Vec2 point) {
    const Vec2 drag = point - touchBeganPoint;
    const float angle = std::atan2(drag.x, drag.y) * kDegreesPerRadian;
    bool isSnapshotFresh = false;
    forEachWorkableStrandAt(point, [&](const Strand& strand) {
        strand.dragAngle = angle;
        strand.sprite.setRotation(strand.sprite.rotation() + (strand.dragAngle - strand.prevRotation));
        // After one whole snapshot, only the strand just turned can be out of date.
        if (!std::exchange(isSnapshotFresh, true)) SetPreviousRotation();
        strand.prevRotation = strand.sprite.rotation();
    });
}

void HairSalon::Shower_Method(Vec2 point) {
    hitProbe->setPosition(point + kSplashOffset * POSY);
    hitProbe->setScale(kSplashScale * POSSCALE);
    showerParticle->setPosition(point + kNozzleOffset * POSY);
    const Rect splash = hitProbe->box();
    wipeBubbles(splash);
    forEachStrand([&](const Strand& strand) {
        if (!strand.isWorkable() || strand.isWet() || !strand.sprite.box().intersects(splash)) return;
        strand.sprite.setRotation(kWetRotation);
        if (chance().below(3) == 1) addDrop(strand);
    });
    wipeDrops(kFace);
    SetPreviousRotation();
}

// A drop on the back hair swells once and stays. One on the front hair keeps dripping.
void HairSalon::addDrop(const Strand& strand) {
    const auto belowRoot = [&sprite = strand.sprite](float mostLengths) {
        return sprite.position() -
               scaled(0, mostLengths * chance().fractionBelowOne() * sprite.size().height);
    };
    Sprite* drop = dropBatch->addSprite(0, nextDropTag++);
    drop->setPosition(belowRoot(strand.side == kFront ? 5 : 1));
    drop->setScale(0);
    const float swell = anyBeat();
    const float shrink = anyBeat();
    const float smallest = chance().fractionBelowOne();
    const Ref<Action> pulse = sequence(scaleTo(swell, 0.9f * POSSCALE), scaleTo(shrink, smallest * POSSCALE));
    if (strand.side == kBack) return drop->run(pulse);

    const float creep = 2 + 3 * chance().fractionBelowOne();
    drop->run(forever(pulse));
    drop->run(forever(sequence(moveBy(swell + shrink, {0, -creep}), place(belowRoot(1)))));
}

void HairSalon::wipeBubbles(const Rect& area) {
    for (Node* bubble : childrenMeeting(bubbleBatch, area)) RemoveChildBubble(bubble);
}

void HairSalon::wipeDrops(const Rect& area) {
    for (Node* drop : childrenMeeting(dropBatch, area)) RemoveChildDrop(drop);
}

void HairSalon::removeBubblesAndDrops() {
    const auto exists = [](const Node&) { return true; };
    for (Node* bubble : childrenThat(bubbleBatch, exists)) RemoveChildBubble(bubble);
    for (Node* drop : childrenThat(dropBatch, exists)) RemoveChildDrop(drop);
}

void HairSalon::RemoveChildBubble(Node* bubble) {
    if (bubble) bubble->removeFromParent();
}

void HairSalon::RemoveChildDrop(Node* drop) {
    if (drop) drop->removeFromParent();
}

// The probe finds by their roots the strands that are too small to be touched.
void HairSalon::HairOilMethod(Vec2 point) {
    cancel(&HairSalon::Random_Animation);
    Happy_Animation();
    magicParticle->setPosition(point);
    hitProbe->setPosition(point);
    const Rect reach = hitProbe->box();
    forEachStrand([&](const Strand& strand) {
        Sprite& sprite = strand.sprite;
        if (sprite.scaleY() >= POSSCALE || !(reach.contains(sprite.position()) || strand.holds(point)))
            return;
        sprite.setScale(POSX, sprite.scaleY() + kGrowthPerMove * POSSCALE);
        sprite.show();
    });
}

// All the hair points away from the dryer, and the front strands nearest to it come to lie on top.
void HairSalon::BlowerMethod(Vec2 point) {
    forEachStrand([point](const Strand& strand) {
        const Vec2 root = strand.sprite.position();
        const Vec2 toDryer = point - root;
        if (strand.isWorkable()) {
            const float bearing = std::atan2(toDryer.y, toDryer.x) * kDegreesPerRadian;
            strand.sprite.setRotation(changingAngleAccordingToCoordinateSystem(root, point, -bearing));
        }
        const float z = static_cast<float>(kNearestHairZ) - toDryer.length();
        if (strand.side == kFront && z >= 1) strand.sprite.setZOrder(static_cast<int>(z));
    });
}

/// From a clockwise angle off the x axis to the rotation of a strand that points the opposite way.
float HairSalon::changingAngleAccordingToCoordinateSystem(Vec2 /*from*/, Vec2 /*to*/, float angle) {
    return angle + 270;
}

}  // namespace tovaline
