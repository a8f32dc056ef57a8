/*
 * Drives the salon through the same touches a player would make, for tests that need a tool in
 * hand or the hair in a known state. `take` finds the page of a tool, `turnTo` walks there with
 * the arrows, and `sweepHair` or `regrowHair` then applies the tool. Nothing is remembered between
 * calls: the page is read from what is on screen, and strands are looked up afresh.
 */
#include "salon/Walkthrough.h"

namespace tovaline {
namespace salon {
namespace {

constexpr Seconds kArrowPulse = 0.35s;
constexpr Rect kHair{20, 282, 730, 528};
constexpr float kRowSpacing = 24;

// The first visible tool picture tells the page. The two colour pages have none, so the next arrow
// tells them apart: it is missing on the second.
int pageOnShow(const Player& player) {
    for (const PanelTool& item : kPanelTools) {
        if (player.sees(item.picture)) return item.page;
    }
    return player.sees("HV_Next_Button.png") ? kFirstColourPage : kSecondColourPage;
}

}  // namespace

void turnTo(Player& player, Page page) {
    // The sign gives the direction: +2 taps the next arrow twice, -1 the previous arrow once, and
    // 0 taps nothing.
    const int pages = page - pageOnShow(player);
    for (int turn = 0; turn < std::abs(pages); ++turn) {
        player.wait(kArrowPulse).tap(pages > 0 ? "HV_Next_Button.png" : "HV_Prev_Button.png");
    }
}

void take(Player& player, SalonTool tool) {
    if (tool == kColour) return take(player, kBottles.front());
    // The result is used unchecked, so each tool other than `kColour` needs an entry in
    // `kPanelTools`.
    const PanelTool& item = *std::ranges::find(kPanelTools, tool, &PanelTool::tool);
    turnTo(player, item.page);
    player.tap(item.picture);
}

void take(Player& player, const Bottle& bottle) {
    turnTo(player, bottle.page);
    player.tap(player.onLayer(bottle.home));
}

void sweepHair(Player& player) {
    player.press(player.onLayer({kHair.x, kHair.top()}));
    // Each pass covers two rows, right along one and back along the next. From y 810 to 282 that
    // makes 11 passes of 48 units, ending exactly on the lower edge.
    for (float y = kHair.top(); y > kHair.y; y -= 2 * kRowSpacing) {
        player.dragTo(player.onLayer({kHair.right(), y}))
            .dragTo(player.onLayer({kHair.right(), y - kRowSpacing}))
            .dragTo(player.onLayer({kHair.x, y - kRowSpacing}))
            .dragTo(player.onLayer({kHair.x, y - 2 * kRowSpacing}));
    }
    player.lift();
}

void regrowHair(Player& player) {
    constexpr int kMovesToFullLength = 12;
    take(player, kHairOil);
    player.press(player.onLayer(kHair.centre()));
    for (const Node* strand : strands(player)) {
        // Length is read when the strand's turn comes, so one already regrown by oil meant for its
        // neighbours is skipped. At 0.1 a step, a strand at 0.04 passes 1 after ten.
        if (strand->scaleY() < 1) player.rub(player.onLayer(strand->position()), kMovesToFullLength);
    }
    player.lift();
}

std::vector<Node*> strands(const Player& player) {
    std::vector<Node*> found;
    for (const Ref<Node>& child : player.layer().children()) {
        // Falling pieces carry the same pictures as strands, so the anchor tells them apart: a
        // strand hangs from a point in the lower half of its picture.
        const bool isRooted = child->anchor().y < 0.5f;
        if (isRooted && child->picture().find("_Hair_") != std::string_view::npos)
            found.push_back(child.get());
    }
    std::ranges::sort(found, {}, &Node::id);
    return found;
}

}  // namespace salon

void playWholeSalon(Player& player) {
    using namespace salon;
    const auto use = [&player](std::initializer_list<SalonTool> tools) {
        for (const SalonTool tool : tools) {
            take(player, tool);
            sweepHair(player);
        }
    };
    use({kShampoo, kShower, kTowel, kDryer, kComb, kScissor, kTrimmer, kRazor});
    // The razor has just shortened or hidden the hair, and the irons and bottles ignore stubs, so
    // it has to grow back first.
    regrowHair(player);
    use({kStraightener, kSoftCurler, kCurler, kColour});
}

void bringSalonToWorstFrame(Player& player) {
    salon::regrowHair(player);
    salon::take(player, salon::kDryer);
    // From between her eyes the hair fans out over the window, and none of it leaves.
    player.press(player.onLayer({384, 560})).dragTo(player.onLayer({384, 620})).hold(0.5s);
}

}  // namespace tovaline
