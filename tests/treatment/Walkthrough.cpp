/*
 * Drives the face treatment from a table of tools and the places each one must reach. A turn goes
 * by what the screen shows at that moment, and only a turn counter carries over to the next, so
 * play can start from the middle. playUntil repeats turns until a condition holds, and the two
 * public play functions differ just in that condition.
 */
#include "treatment/Walkthrough.h"

#include <stdexcept>

namespace tovaline {
namespace {

struct Tool {
    std::string_view icon;
    Vec2 tip;  // from the finger
    std::vector<Vec2> spots;
    // A floor under the caller's rubs; 0 leaves the caller's number as it is.
    int leastRubs = 0;
};

const std::vector<Vec2> kPimples{{351, 649}, {320, 489}, {427, 468}, {446, 398}};
const std::vector<Vec2> kRashes{{388, 497}, {484, 435}};
const std::vector<Vec2> kGerms{{324, 641}, {370, 601}, {351, 470}, {363, 394}};

// The order matters: takeTurn uses the first row whose icon is ready.
const std::vector<Tool> kTools{
    {"ice_bowl_1.png", {0, 0}, {{302, 675}}},
    {"panel_injector.png", {-115, 160}, {{382, 365}, {284, 435}, {404, 630}}},
    {"pimple_remover.png", {-20, 200}, kPimples},
    {"pimple_warp.png", {10, 200}, kPimples},
    {"panel_bandage.png", {0, 70}, {{274, 472}, {475, 462}, {378, 676}}},
    {"panel_plucker.png", {20, 175}, kRashes},
    {"laser_panel.png", {-120, 140}, kRashes},
    {"face_dot_sponge.png", {0, 140}, {{292, 457}, {490, 456}}},
    {"hair_remover.png", {40, 190}, {{256, 625}, {415, 588}, {315, 466}, {313, 395}, {438, 371}}},
    {"spary_bottle.png", {50, 160}, kGerms},
    {"Paneltowel.png", {0, 190}, kGerms},
    // Every pick starts a cream's left half afresh, so it must be spread in one go.
    {"waxing_box.png", {-40, 140}, {{318, 622}, {435, 615}, {349, 448}, {425, 447}}, kThoroughRub},
};

// The ends are the middles of the left and right edges in the arrow's own box, mapped to the
// window afterwards, so a turned arrow is still swiped along its own length.
void swipeAlong(Player& player, const Node& arrow) {
    const Transform placement = arrow.toWindow();
    player.press(placement.apply(arrow.size().at({0, 0.5f})))
        .dragTo(placement.apply(arrow.size().at({1, 0.5f})), 8)
        .lift()
        .wait(1.1s);
}

/// One touch: along a guide if one shows, else with the tool that is ready on the next of its spots.
void takeTurn(Player& player, std::size_t turn, int rubs) {
    if (const auto guides = player.shown("arrow.png"); !guides.empty())
        return swipeAlong(player, *guides.front());
    for (const Tool& tool : kTools) {
        if (!isTreatmentToolReady(player, tool.icon)) continue;
        // The turn number walks through the spots and wraps: with four spots, turn 5 takes index
        // 1.
        const Vec2 finger = treatmentFingerFor(player, tool.icon, tool.spots[turn % tool.spots.size()]);
        pickTreatmentTool(player, tool.icon).dragTo(finger);
        // A tool that has done its work leaves the hand, and the home button comes back.
        for (int left = std::max(rubs, tool.leastRubs); left > 0 && !player.sees("Setting_2_11.png");
             left -= 2) {
            player.rub(finger, 2);
        }
        player.lift();
        return;
    }
    // An idle turn counts towards the limit in playUntil as well, so 600 of them make 300 seconds
    // of waiting.
    player.wait(0.5s);
}

void playUntil(Player& player, int rubs, const std::function<bool()>& isThere) {
    constexpr std::size_t kMostTurns = 600;
    for (std::size_t turn = 0; !isThere(); ++turn) {
        // Reached only after isThere has been asked once more, so success on the last turn still
        // counts.
        if (turn == kMostTurns) throw std::runtime_error("the face treatment does not get any further");
        takeTurn(player, turn, rubs);
    }
}

}  // namespace

bool isTreatmentToolReady(const Player& player, std::string_view icon) {
    const std::vector<Node*> nodes = player.shown(icon);
    return !nodes.empty() && nodes.front()->opacity() == kOpaque;
}

Vec2 treatmentFingerFor(const Player& player, std::string_view icon, Vec2 spot) {
    const auto tool = std::ranges::find(kTools, icon, &Tool::icon);
    if (tool == kTools.end())
        throw std::runtime_error(std::string(icon) + " is no tool of the face treatment");
    // For pimple_remover.png and the spot (351, 649), the tip (-20, 200) puts the finger at (371,
    // 449) before onLayer converts it.
    return player.onLayer(spot - tool->tip);
}

Player& pickTreatmentTool(Player& player, std::string_view icon) {
    player.pick(icon);
    return icon == "panel_plucker.png" ? player.dragTo(player.whereIs("cotton_on_bowl.png")) : player;
}

void playTreatmentUntil(Player& player, std::string_view icon, int rubs) {
    playUntil(player, rubs, [&] { return isTreatmentToolReady(player, icon); });
}

void playWholeTreatment(Player& player, int rubs) {
    playUntil(player, rubs, [&] { return player.sees("Treatment_Happy.png"); });
}

}  // namespace tovaline
