/*
 * Turns the guest's gestures into touches of the player, and builds the spa's fourteen steps from
 * them. Points are given on the spa layer and converted with onLayer just before each touch. Tools
 * work at an offset from the finger, so gestures subtract the tip from the target. A pick leaves
 * the finger down, and each step ends with a lift, which also waits for the spa to take touches
 * again.
 */
#include "spa/Walkthrough.h"

#include "core/Log.h"

namespace tovaline {
namespace {

constexpr Seconds kPauseAfterRelease = 0.55s;
constexpr Seconds kLongestPause = 2.1s;
// Longer than the two unbroken seconds that the steamer needs.
constexpr Seconds kContact = 2.1s;
// Washing takes 85 frames over the face, about 1.42 seconds at 60 frames a second, so this leaves
// a little to spare.
constexpr Seconds kWash = 1.5s;
// Spans 220 to 540 across and 340 to 740 up. With rows 50 apart, a sweep makes nine passes, the
// first and last on the edges.
constexpr Rect kFace{220, 340, 320, 400};
constexpr float kRowHeight = 50;

constexpr Vec2 kLeftEye{298, 554};
constexpr Vec2 kRightEye{468, 554};
constexpr Vec2 kBelowEye{0, -70};

void washMask(SpaGuest& guest, SpaTool brush, Vec2 tip, SpaTool shower) {
    guest.pick(brush).sweepFace(tip).lift();
    guest.pick(shower).dragTo(kSpaForehead).hold(kWash).lift();
}

// The shower comes first because the towel is disabled until the shower has been used, and is
// disabled again after drying.
void dry(SpaGuest& guest, SpaTool shower, SpaTool towel) {
    guest.pick(shower).dragTo(kSpaForehead).lift();
    guest.pick(towel).sweepFace({18, 68}).lift();
}

void layOnEyes(SpaGuest& guest, std::array<SpaTool, 2> patches) {
    guest.pick(patches[0]).dragTo(kLeftEye + kBelowEye).lift();
    guest.pick(patches[1]).dragTo(kRightEye + kBelowEye).lift();
}

void useCucumbers(SpaGuest& guest) {
    layOnEyes(guest, spa::kSlices);
    guest.pick(kSliceShower).dragTo(kRightEye + Vec2{60, 0}).lift();
}

void pluckBrows(SpaGuest& guest) {
    guest.pick(kTweezers);
    for (const char side : {'L', 'R'}) {
        for (int number = 1; number <= 4; ++number)
            guest.visitAll(formatted("eye_brow_hair_%c%d.png", side, number), {90, 195});
    }
    guest.lift();
}

void stripNose(SpaGuest& guest) {
    guest.pick(kNoseStrip).dragTo(kSpaNose).lift();
    // The strip is out of the hand by now and lies on the nose, so this is a fresh touch that
    // pulls it off.
    guest.player().press(guest.player().onLayer(kSpaNose + Vec2{0, 20}));
    guest.lift();
}

void holdOnFace(SpaGuest& guest, SpaTool tool) {
    guest.pick(tool).dragTo({383, 360}).hold(kContact).lift();
}

// Pimples must come before Marks, since the cotton stays disabled until the last pimple is gone.
constexpr auto kSteps = std::to_array<SpaStep>({
    {"Mask", [](SpaGuest& guest) { washMask(guest, kMaskBrush, kMaskBrushTip, kMaskShower); }},
    {"MaskTowel", [](SpaGuest& guest) { dry(guest, kMaskShower, kMaskTowel); }},
    {"Dots",
     [](SpaGuest& guest) {
         washMask(guest, kDotBrush, {-30, 125}, kDotShower);
     }},
    {"DotsTowel", [](SpaGuest& guest) { dry(guest, kDotShower, kDotTowel); }},
    {"Cucumbers", useCucumbers},
    {"Pimples",
     [](SpaGuest& guest) {
         guest.pick(kPimpleRemover).visitAll("phase5_pimple.png", {-35, 195}).lift();
     }},
    {"Marks",
     [](SpaGuest& guest) {
         guest.pick(kCotton).visitAll("phase5_pimple_dot.png", {-20, 188}).lift();
     }},
    {"Creams", [](SpaGuest& guest) { layOnEyes(guest, spa::kCreams); }},
    {"Brows", pluckBrows},
    {"Steam", [](SpaGuest& guest) { holdOnFace(guest, kSteamer); }},
    {"Nose", stripNose},
    {"Spray", [](SpaGuest& guest) { guest.pick(kSpray).sweepFace(kSprayNozzle).lift(); }},
    {"Glow", [](SpaGuest& guest) { holdOnFace(guest, kGlowSponge); }},
    {"Shine", [](SpaGuest& guest) { holdOnFace(guest, kShinerSponge); }},
});

}  // namespace

// Every page has a decoration of its own, which never leaves it.
int SpaGuest::page() const {
    for (const spa::Icon& icon : spa::kIcons) {
        if (icon.opacity == spa::kDecoration && player_.sees(icon.picture)) return icon.page;
    }
    throw std::runtime_error("the spa shows no page");
}

SpaGuest& SpaGuest::turnToPage(int wanted) {
    // The number of turns is fixed before the first one: from page 1 to page 4 it is three. If the
    // page is already right, nothing is touched, not even a finger that is down.
    for (int turns = std::abs(wanted - page()); turns > 0; --turns) {
        player_.pick(wanted > page() ? "phase5_next.png" : "phase5_prev.png");
        lift();
    }
    return *this;
}

SpaGuest& SpaGuest::pick(SpaTool tool) {
    turnToPage(spa::iconOf(tool).page);
    player_.press(player_.onLayer(spa::iconOf(tool).at));
    return *this;
}

SpaGuest& SpaGuest::dragTo(Vec2 point) {
    player_.dragTo(player_.onLayer(point));
    return *this;
}

SpaGuest& SpaGuest::jumpTo(Vec2 point) {
    // The frame waited here lets the stage act on the move, and counts towards any contact time.
    player_.move(player_.onLayer(point)).wait(kOneFrame);
    return *this;
}

// Goes back and forth, swapping the ends after each row, so the tool never crosses the face just
// to start a new row. With the mask brush the first finger position is {220, 340} - {-55, 154} =
// {275, 186}.
SpaGuest& SpaGuest::sweepFace(Vec2 tip) {
    float from = kFace.x;
    float to = kFace.right();
    for (float y = kFace.y; y <= kFace.top(); y += kRowHeight) {
        dragTo(Vec2{from, y} - tip).dragTo(Vec2{to, y} - tip);
        std::swap(from, to);
    }
    return *this;
}

SpaGuest& SpaGuest::visitAll(std::string_view picture, Vec2 tip) {
    // The positions are copied before the first drag, because a visit may remove the node it
    // reaches.
    std::vector<Vec2> places;
    for (const Node* node : player_.shown(picture)) places.push_back(node->position());
    for (const Vec2 place : places) dragTo(place - tip);
    return *this;
}

SpaGuest& SpaGuest::hold(Seconds time) {
    player_.hold(time);
    return *this;
}

SpaGuest& SpaGuest::lift() {
    player_.lift().wait(kPauseAfterRelease);
    // Covers the longer pauses in which the spa blocks touches. It waits once and does not check
    // again.
    if (!stage().input().isEnabled()) player_.wait(kLongestPause);
    return *this;
}

std::span<const SpaStep> spaSteps() {
    return kSteps;
}

void playWholeSpa(Player& player) {
    SpaGuest guest(player);
    // A tap on the bare wall puts back a tool whose release was lost; a new page undoes half-done work.
    player.wait(kLongestPause).press(player.onLayer({384, 1000}));
    // Turning to the page already shown would do nothing, so it goes to the second page from the
    // first, and to the first from any other.
    guest.lift().turnToPage(guest.page() == spa::kFirstPage ? spa::kFirstPage + 1 : spa::kFirstPage);
    for (const SpaStep& step : spaSteps()) step.play(guest);
    player.wait(1s);
}

}  // namespace tovaline
