// The six pages of tools and bottles, and picking from them.
#include <span>

#include "kit/Builders.h"
#include "salon/HairSalon.h"

namespace tovaline {
namespace {

using namespace salon;

constexpr const char* kShadowPicture = "HV_Panel_Tool_Shadow.png";
constexpr float kToolShadowY = 50;
constexpr float kBottleScale = 0.75f;
constexpr float kBottleShadowScale = 0.9f;
constexpr float kBottleHeightsPerShadowDrop = 3.08f;

constexpr Vec2 kRestingAnchor{0.5f, 0.5f};
constexpr Vec2 kPickedAnchor{0.5f, 0.3f};  // lower in the picture, which lifts the item off the panel
constexpr Vec2 kShowerAnchor{0.7f, 0.85f};
constexpr float kItemRise = 1;
constexpr float kShowerRise = 35;
constexpr float kDryingSeconds = 5;

// Swings between -10 and 10 degrees, a second each way. Because it does not end, it also marks the
// item as picked until putBack stops it.
void wobble(Sprite* item) {
    item->run(forever(sequence(rotateTo(1, -10), rotateTo(1, 10))));
}

// The target is worked out once, from where the item stands at the call, so the item should be at
// its home by then.
void rise(Sprite* item, float height) {
    item->run(moveTo(0.3f, item->position() + scaled(0, height)));
}

void putBack(Sprite* item, Vec2 home, Vec2 anchor = kRestingAnchor) {
    // Stopped before the rest is reset, or an unfinished wobble or rise would overwrite the home
    // position and angle.
    item->stopAllActions();
    item->setRotation(0);
    item->setPosition(scaled(home));
    item->setAnchor(anchor);
}

/// The selected item wobbles for ever, so it is never at rest.
bool isAtRest(const Sprite* item) {
    // A hidden item counts as not at rest. That keeps the items of other pages from being tapped
    // and, through Check_Shadow, from showing a shadow.
    return item->isVisible() && !item->isRunningAction();
}

}  // namespace

void HairSalon::addPanelTools() {
    // Skips the unused entry 0. The shadows are only parked here; putToolsBack places them and
    // Check_Shadow decides which are seen.
    for (Sprite*& shadow : std::span(toolShadows).subspan(kShampooSlot)) {
        shadow = createSprite(this, kShadowPicture, parkPosition, kPanelZ);
    }
    for (const PanelTool& item : kPanelTools) {
        toolIcons[item.slot] = createSprite(this, item.picture, scaled(item.home), kItemZ);
    }
}

// A bottle is two sprites at the same place, the liquid and the body. Only the liquid takes the
// dye, and it stands for the whole bottle in taps, shadows and colour.
void HairSalon::addBottles() {
    for (const Bottle& bottle : kBottles) {
        const auto addPart = [&](const char* picture) {
            Sprite* part = createSprite(this, picture, scaled(bottle.home), kItemZ);
            setLayoutScale(part, kBottleScale);
            return part;
        };
        bottleShadows[bottle.number] = createSprite(this, kShadowPicture, parkPosition, kPanelZ);
        colorBottles[bottle.number] = addPart("HV_Color_Bottle_Part2.png");
        colorBottles[bottle.number]->setColor(bottle.dye);
        bottleBodies[bottle.number] = addPart("HV_Color_Bottle_Part1.png");
    }
}

bool HairSalon::isTapped(const Sprite* item) const {
    // After a stroke isToolInUse is still set, so lifting the finger over the panel picks nothing.
    // An arrow in its 0.3 s bounce and an item already picked are both busy, and so cannot be
    // tapped either.
    return !isToolInUse && isAtRest(item) && isTouching(item);
}

/// Acts on the first arrow, tool or bottle under the lifted finger. False when there is none.
bool HairSalon::tapPanel() {
    // Both searches run before anything changes. beginPick puts the selected item back to rest,
    // and after it the same test could give another answer. Arrows win over tools, and tools over
    // bottles.
    const auto tool = std::ranges::find_if(
        kPanelTools, [this](const PanelTool& item) { return isTapped(toolIcons[item.slot]); });
    const auto bottle = std::ranges::find_if(
        kBottles, [this](const Bottle& item) { return isTapped(colorBottles[item.number]); });

    if (isTapped(nextPageArrow)) {
        turnPage(nextPageArrow, +1);
    } else if (isTapped(prevPageArrow)) {
        turnPage(prevPageArrow, -1);
    } else if (tool != kPanelTools.end()) {
        beginPick();
        selectTool(*tool);
    } else if (bottle != kBottles.end()) {
        beginPick();
        selectBottle(*bottle);
    } else {
        return false;
    }
    // Last, because a shadow depends on the page shown and on which item has begun to wobble.
    Check_Shadow();
    return true;
}

void HairSalon::beginPick() {
    ResetAllFlag();
    audio().playEffect("HV_tap button.mp3");
}

// Everything is put back before the page changes, so that the leader of the new page is the sole
// selection. From kCutPage, 3, a step of +1 opens kStylePage, 4, and selects the curler.
void HairSalon::turnPage(Sprite* arrow, int pages) {
    beginPick();
    removeBubblesAndDrops();
    arrow->run(sequence(scaleTo(0.15f, 0.9f * POSX, 0.9f * POSY), scaleTo(0.15f, POSX, POSY)));
    currentPage += pages;
    showCurrentPage();
    selectPageLeader();
}

void HairSalon::showCurrentPage() {
    for (const PanelTool& item : kPanelTools) toolIcons[item.slot]->setVisible(item.page == currentPage);
    for (const Bottle& bottle : kBottles) {
        colorBottles[bottle.number]->setVisible(bottle.page == currentPage);
        bottleBodies[bottle.number]->setVisible(bottle.page == currentPage);
    }
    // There is no other bounds check: a hidden arrow cannot be tapped, and this keeps currentPage
    // between 1 and 6.
    prevPageArrow->setVisible(currentPage > kWashPage);
    nextPageArrow->setVisible(currentPage < kSecondColourPage);
}

// Opening a page clears the old selection, while selectedHandling needs one tool to be selected.
// The leader fills that gap without a tap.
void HairSalon::selectPageLeader() {
    for (const PanelTool& item : kPanelTools) {
        if (item.page == currentPage && item.leadsPage) selectTool(item);
    }
    for (const Bottle& bottle : kBottles) {
        if (bottle.page != currentPage || !bottle.leadsPage) continue;
        selectBottle(bottle);
        rise(colorBottles[bottle.number], kItemRise);
        rise(bottleBodies[bottle.number], kItemRise);
    }
}

void HairSalon::selectTool(const PanelTool& item) {
    // Adds to the flags without clearing any. ResetAllFlag must have run before, or two tools
    // would be selected at once.
    isToolSelected[item.tool] = true;
    Sprite* icon = toolIcons[item.slot];
    wobble(icon);
    rise(icon, kItemRise);
    // The shower swings from its head, so it has to be lifted instead.
    if (item.tool == kShower) {
        rise(icon, kShowerRise);
    } else {
        icon->setAnchor(kPickedAnchor);
    }
}

void HairSalon::selectBottle(const Bottle& bottle) {
    isToolSelected[kColour] = true;
    selectedColor = colorBottles[bottle.number]->color();
    // Both parts get the same swing and anchor, so that liquid and body move as one.
    for (Sprite* part : {colorBottles[bottle.number], bottleBodies[bottle.number]}) {
        wobble(part);
        part->setAnchor(kPickedAnchor);
    }
}

void HairSalon::ResetAllFlag() {
    // Wet hair dries: a degree off the vertical is enough for the shower to take it again.
    forEachStrand([](const Strand& strand) {
        if (!strand.isWet()) return;
        // onTouchesEnded stops the strands before it reaches the panel, so this turn survives the
        // tap that starts it. The next lifted finger halts it wherever it has got to.
        strand.sprite.run(rotateTo(kDryingSeconds, kWetRotation + (strand.side == kFront ? 1.0f : -1.0f)));
    });
    withdrawHint(0);
    isHintEnabled = true;
    parkOverlays();
    putToolsBack();
    putBottlesBack();
    isToolSelected.fill(false);
    // onTouchesEnded has just cleared this flag; without setting it again the newly picked tool
    // would stay silent.
    canStartLoopSound = true;
}

void HairSalon::putToolsBack() {
    for (const PanelTool& item : kPanelTools) {
        putBack(toolIcons[item.slot], item.home, item.tool == kShower ? kShowerAnchor : kRestingAnchor);
        // Shadows share one height and follow only the x of their tool: the scissors at 200 with a
        // shift of -20 cast theirs at 180.
        toolShadows[item.slot]->setPosition(scaled(item.home.x + item.shadowShift, kToolShadowY));
        toolShadows[item.slot]->setScale(1);
    }
}

void HairSalon::putBottlesBack() {
    for (const Bottle& bottle : kBottles) {
        Sprite* liquid = colorBottles[bottle.number];
        putBack(liquid, bottle.home);
        putBack(bottleBodies[bottle.number], bottle.home);
        // Measured from the liquid's picture, after putBack has set its position: a height of 308
        // would put the shadow 100 below.
        const float drop = liquid->size().height / kBottleHeightsPerShadowDrop;
        bottleShadows[bottle.number]->setPosition(liquid->position() - Vec2{0, drop});
        bottleShadows[bottle.number]->setScale(kBottleShadowScale);
    }
}

void HairSalon::Check_Shadow() {
    for (const PanelTool& item : kPanelTools) {
        toolShadows[item.slot]->setVisible(isAtRest(toolIcons[item.slot]));
    }
    for (const Bottle& bottle : kBottles) {
        bottleShadows[bottle.number]->setVisible(isAtRest(colorBottles[bottle.number]));
    }
}

}  // namespace tovaline
