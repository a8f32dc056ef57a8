// The tool panel and its six pages.
#include "kit/Builders.h"
#include "kit/Effects.h"
#include "spa/Phase5.h"

namespace tovaline {

using namespace spa;

namespace {

// Equal to kOnFaceZ, which lids and lashes use. The pages at 25 lie above panel and arrows, yet
// below hints (27), slices (28) and tools (30).
constexpr int kPanelZ = 16;
constexpr int kPageZ = 25;
constexpr float kFirstIconsSeconds = 1;
constexpr float kGrowSeconds = 0.2f;
constexpr float kSprayLineCooldown = 1;

}  // namespace

void Phase5::addPanel() {
    toolPanel = createSprite(this, "Bottom_Panel2.png", scaled(384, 11), kPanelZ);
    nextPageArrow = createSprite(this, "phase5_next.png", scaled(710.307129f, 0.473083f), kPanelZ);
    prevPageArrow = createSprite(this, "phase5_prev.png", scaled(49.773273f, 0.49968f), kPanelZ);

    // Layers come before icons because addIcon parents each icon to its page's layer, and showPage
    // comes last because it reads toolIcons for every entry of kIcons.
    for (int page = kFirstPage; page <= kLastPage; ++page) pageLayers[page] = addChild(make<Layer>(), kPageZ);
    for (const Icon& icon : kIcons) addIcon(icon);
    for (const auto& [tool, picture, grip, z] : kMovingTools) {
        image_toolMove[tool] = createSprite(this, picture, parkPosition, z);
        image_toolMove[tool]->setAnchor(grip);
    }
    for (const SpaTool slice : kSlices) image_toolMove[slice]->setTag(kOffFace);
    showPage(kFirstIconsSeconds);
}

void Phase5::addIcon(const Icon& icon) {
    Sprite* sprite = createSprite(pageLayers[icon.page], icon.picture, scaled(icon.at), 1);
    sprite->setOpacity(icon.opacity);
    toolIcons[icon.tool] = sprite;
    if (!icon.shadow) return;

    // The shadow is a child of the icon, so it shrinks and grows with it. With divisors {2, 16},
    // an icon of 100 by 80 has its shadow at (50, 5).
    const auto [width, height] = sprite->size();
    const auto [divisors, opacity, scaleY] = *icon.shadow;
    Sprite* shadow =
        createSprite(sprite, "SV_Panel_Tool_Shadow.png", width / divisors.x, height / divisors.y, -1);
    shadow->setOpacity(opacity);
    shadow->setScaleY(scaleY);
    toolShadows[icon.tool] = shadow;
}

// The icons of the other pages stay at scale 0, where they can be neither seen nor hit.
void Phase5::showPage(float delaySeconds) {
    for (const Icon& icon : kIcons) {
        Sprite* sprite = toolIcons[icon.tool];
        // A tool flying back leaves a delayed scaleTo on its icon. Unless stopped, it would bring
        // the icon up on a page that has since been turned.
        sprite->stopAllActions();
        sprite->setScale(0);
        if (icon.page == currentPage) sprite->run(sequence(delay(delaySeconds), scaleTo(kGrowSeconds, 1)));
    }
    // touchArrow ignores a hidden arrow, so hiding them at the ends is what keeps currentPage
    // between kFirstPage and kLastPage.
    prevPageArrow->setVisible(currentPage != kFirstPage);
    nextPageArrow->setVisible(currentPage != kLastPage);
}

void Phase5::touchArrow(Sprite* arrow, int direction) {
    // The running action is the arrow's own bounce, so a quick second tap cannot turn two pages.
    if (!isTouching(arrow) || !arrow->isVisible() || arrow->isRunningAction()) return;
    EyeOpen();
    TapSound(true);
    resetAllInNextPrev();
    ScaleInOutEffectOnce(arrow);
    currentPage += direction;
    showPage(0);

    // currentPage has already moved on. The spray is on page 6, so the line is spoken on reaching
    // page 5 from page 4, but not on coming back from 6.
    const bool isSprayNext = direction > 0 && currentPage + 1 == iconOf(kSpray).page;
    if (isSprayNext) remark("TIME TO USE A SPRAY.mp3", kSprayLineCooldown);
}

// Unfinished work is undone. Finished steps, and the blemishes already removed, stay as they are.
void Phase5::resetAllInNextPrev() {
    keepBlinking();
    clear();
    reopenMaskPoints();
    dryFace();
    for (Sprite* overlay : maskOverlays) takeOff(overlay, kUnpainted);
    // A disabled opacity also stops touchIcons from picking the towels.
    for (const SpaTool towel : {kMaskTowel, kDotTowel}) toolIcons[towel]->setOpacity(kDisabled);
    takePatchesOff();
}

}  // namespace tovaline
