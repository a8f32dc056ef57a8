// The tool panel. It never scrolls: finished icons are parked and the next ones put in their place.
#include "kit/Builders.h"
#include "kit/Sounds.h"
#include "treatment/TreatmentLayout.h"
#include "treatment/TreatmentView.h"

namespace tovaline {

using namespace treatment;

namespace {

// Keeps the icons of the tools and the table that ties each tool to its hint, spoken line, moving
// node and markers. Icons are created on pages to the right of the window, and replaceIcons brings
// them to their home places as earlier ones are parked. An icon's opacity is also its state:
// handOver and setIcons change it, and pickFromPanel accepts a touch only at kAvailable. Small
// timer callbacks at the end restore what a step changed for a moment.
constexpr int kPanelZ = 50;

struct Icon {
    const char* picture;
    int page;  // how many windows to the right it waits
    Vec2 waiting;
    // Unless given, the same spot on the first page. The hair remover waits at 230 on its page but
    // comes home to 160.
    Vec2 home = waiting;
};

/// By `TreatmentTool`.
constexpr std::array<Icon, kTreatmentSlots> kIcons{{
    {"ice_bowl_2.png", 0, {220, 153}},
    {"ice_cube_on_bowl.png", 0, {221, 163}},
    {"ice_bowl_1.png", 0, {220, 91}},
    {"panel_injector.png", 0, {530, 90}},
    {"pimple_remover.png", 1, {250, 62}},
    {"pimple_warp.png", 1, {530, 71}},
    {"panel_bandage.png", 2, {220, 60}},
    {"panel_plucker.png", 2, {440, 75}},
    {"cotton_bowl_2.png", 2, {600, 143}},
    {"cotton_on_bowl.png", 2, {600, 145}},
    {"cotton_bowl_1.png", 2, {600, 81}},
    {"laser_panel.png", 3, {230, 81}},
    {"face_dot_sponge.png", 3, {530, 85}},
    {"hair_remover.png", 4, {230, 81}, {160, 81}},
    {"spary_bottle.png", 4, {540, 140}, {360, 140}},
    {"Paneltowel.png", 5, {240, 80}, {590, 80}},
    {"waxing_box.png", 5, {570, 80}, {400, 80}},
}};

Vec2 pageOffset(int page) {
    // The width is already in window units, so the result is added after scaling. In a window 768
    // wide, page 2 starts at 1536.
    return {static_cast<float>(page) * stage().windowSize().width, 0};
}

}  // namespace

void TreatmentView::addToolPanel() {
    constexpr Vec2 kDrop{0, kTallLayoutRise};
    toolPanel = createSprite(this, "Treatment_panel.png", scaled(384, 75) - kDrop, kPanelZ);
    toolPanelLayer = addChild(make<Layer>(), kPanelZ);
    toolPanelLayer->setPosition(scaled(1, 1) - kDrop);
    for (std::size_t slot = 0; slot < kTreatmentSlots; ++slot) {
        const Icon& icon = kIcons[slot];
        // The slot number serves as the tool's value here and in pickFromPanel, so the table must
        // keep the order of TreatmentTool.
        toolIcons[slot] =
            createSprite(toolPanelLayer, icon.picture, scaled(icon.waiting) + pageOffset(icon.page));
        // The treatment opens with the ice alone, and each later icon stays locked until a step
        // frees it.
        toolIcons[slot]->setOpacity(isIceBowl(static_cast<TreatmentTool>(slot)) ? kAvailable : kLocked);
    }
}

// Looks up what belongs to a tool's step. The marker spans point into this view's own members and
// copy nothing, so a Step must not outlive the view.
TreatmentView::Step TreatmentView::stepOf(TreatmentTool tool) const {
    const auto step = [&](std::size_t number, InstructionLine line, Node* moving,
                          std::span<Sprite* const> markers) {
        // Steps are numbered from 1 and the hints from 0. The waxing box is the one tool whose
        // step points at a separate icon, which moveTowel sets beside the box.
        return Step{toolHints[number - 1], line, moving, tool == WaxingBox ? waxingToolIcon : iconOf(tool),
                    markers};
    };
    switch (tool) {
        case Injector: return step(2, kInjectorLine, injectorLayer, injectionMarkers);
        case PimpleRemover: return step(3, kPimpleLine, movingPimpleRemover, pimpleMarkers);
        case PimpleWrap: return step(4, kWrapLine, movingPimpleWrap, wrapMarkers);
        case Bandage: return step(5, kBandageLine, movingBandage, crackMarkers);
        case Plucker: return step(6, kWipeLine, movingPlucker, rashWaterMarkers);
        case Laser: return step(7, kLaserLine, movingLaser, rashMarkers);
        case Sponge: return step(8, kWipeLine, movingSponge, {&faceDotMarker, 1});
        case HairRemover: return step(9, kHairLine, movingHairRemover, hairMarkers);
        case Spray: return step(10, kSprayLine, movingSpray, germMarkers);
        case Towel: return step(11, kWipeLine, movingTowel, germWaterMarkers);
        case WaxingBox: return step(12, kCreamLine, movingWaxingTool, std::span(waxMarkers).first(1));
        // The three parts of the ice bowl share the first step, and a tool not named above lands
        // here too.
        default: return step(1, kIceLine, movingIce, {&iceMarker, 1});
    }
}

// Even a locked icon hushes her. Where icons overlap, the last one wins.
void TreatmentView::pickFromPanel() {
    for (std::size_t slot = 0; slot < kTreatmentSlots; ++slot) {
        // Icons keep their positions across all pages, so the touch is shifted by the current page
        // before it is compared.
        if (!toolIcons[slot]->box().contains(panelTouchPoint + pageOffset(currentPage))) continue;
        audio().stopAllEffects();
        const auto tool = static_cast<TreatmentTool>(slot);
        // The test is for equality, so an icon at any other opacity can't be picked.
        if (isCottonBowl(tool) || toolIcons[slot]->opacity() != kAvailable) continue;
        selectedTool = tool;
        TapButtonSound();
    }
}

void TreatmentView::setIcons(std::initializer_list<TreatmentTool> tools, IconOpacity opacity) {
    for (const TreatmentTool tool : tools) iconOf(tool)->setOpacity(opacity);
}

void TreatmentView::replaceIcons(std::initializer_list<TreatmentTool> finished,
                                 std::initializer_list<TreatmentTool> next) {
    // Only places change here. Whether an icon can be picked is left to handOver and setIcons.
    for (const TreatmentTool tool : finished) park(iconOf(tool));
    for (const TreatmentTool tool : next) iconOf(tool)->setPosition(scaled(kIcons[slotOf(tool)].home));
}

void TreatmentView::handOver(TreatmentTool finished, TreatmentTool next) {
    setIcons({finished}, kLocked);
    // Goes by the step and not by the icon, so handing over from IceBowlFront parks the hint of
    // the whole ice step.
    park(stepOf(finished).hint);
    setIcons({next}, kAvailable);
}

void TreatmentView::injection_done() {
    // The injector icon stays in place until this runs, because withdrawInjector shows it again
    // after a delay.
    replaceIcons({IceBowlBack, IceCubes, IceBowlFront, Injector}, {PimpleRemover, PimpleWrap});
    isInjectionGiven.front() = false;
}

void TreatmentView::set_eybroetool() {
    movingHairRemover->setTexture(kOpenHairRemover);
}

void TreatmentView::spray_true() {
    sprayParticle->hide();
    // Frees all the germs together, not just the one whose spray started the timer.
    isGermSprayLocked.fill(false);
}

void TreatmentView::start_touch() {
    // Puts the injector back in hand and forgets the placed needle, so testPlunger ignores swipes
    // until moveInjector finds an injury again.
    selectedTool = Injector;
    isNeedlePlaced = false;
}

}  // namespace tovaline
