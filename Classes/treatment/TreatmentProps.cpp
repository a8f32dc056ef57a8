// Building the scene: all that waits out of sight until its step.
#include <tuple>

#include "core/Log.h"
#include "kit/Builders.h"
#include "treatment/TreatmentLayout.h"
#include "treatment/TreatmentView.h"

namespace tovaline {

using namespace treatment;

namespace {

// Builds the scene's props once, mostly hidden or parked, and runs the progress meter that the
// steps share. The methods fill the view's pointers, and the steps later show, move and hide those
// nodes instead of making new ones. addHidden and addHiddenMeter do the common set-up, and
// addGuide joins one of each. addInjector has to run before addGuidesAndHints, which hangs the
// injector's guide in the layer made there, and addMovingTools needs toolPanelLayer to exist
// already.
constexpr int kProbeZ = -1000;
constexpr int kBehindRoomZ = -100;
constexpr int kFrameZ = 5;  // of a meter, or the arrow of a guide
constexpr int kBarZ = 7;
constexpr int kMistZ = 99;
constexpr int kOverFaceZ = 100;
constexpr int kInjectorZ = 500;
constexpr int kToolZ = 1000;

constexpr const char* kBoxPicture = "CloseNormal.png";
constexpr Vec2 kInjectorBodyPoint{196, 389};
constexpr Vec2 kMeterPoint{95, 275};
constexpr Vec2 kHintPoint{682, 909};

struct LaidBandage {
    Vec2 at;
    float angle;
    float guideAngle;
};
// Entry k serves bandages[k] and its guide, and lies on the k-th crack of the scene: (376, 679)
// here against (378, 676) there. Reordering one table alone would part the bandages from the
// cracks.
constexpr std::array kBandages{
    LaidBandage{.at = {376, 679}, .angle = 20, .guideAngle = 60},
    LaidBandage{.at = {274, 473}, .angle = 30, .guideAngle = 70},
    LaidBandage{.at = {477, 461}, .angle = -30, .guideAngle = -180},
};

constexpr std::array<Vec2, 3> kInjectionMarkers{{{413, 665}, {280, 476}, {380, 403}}};
constexpr std::array<Vec2, 3> kCrackMarkers{{{379, 721}, {273, 515}, {483, 491}}};
constexpr std::array<Vec2, 3> kWaxMarkers{{{454, 660}, {320, 663}, {407, 481}}};
// The k-th marker belongs to the k-th pimple: (352, 680) is 31 units above the pimple at (351,
// 649). The wrap markers repeat these points except for the last, which is 10 units lower.
constexpr std::array<Vec2, 4> kPimpleMarkers{{{352, 680}, {321, 522}, {428, 509}, {447, 430}}};
constexpr std::array<Vec2, 4> kWrapMarkers{{{352, 680}, {321, 522}, {428, 509}, {447, 420}}};
constexpr std::array<Vec2, 4> kGermMarkers{{{328, 682}, {371, 641}, {351, 507}, {368, 431}}};
constexpr std::array<Vec2, 2> kRashMarkers{{{385, 545}, {490, 500}}};
constexpr std::array<Vec2, 5> kHairMarkers{{{269, 643}, {402, 628}, {328, 500}, {332, 421}, {424, 405}}};

struct GuideStyle {
    float arrowScale;
    float lineScale;
    int arrowZ;
    int lineZ;
};
constexpr GuideStyle kLongGuide{0.5f, 0.5f, kFrameZ, kBarZ};
// Arrow and line share one z here, so addGuide's order decides: the arrow is made first and the
// line is drawn over it. The long guide gets the same result from z 5 and 7.
constexpr GuideStyle kShortGuide{0.4f, 0.28f, kOverFaceZ, kOverFaceZ};

// The position must be scaled already, or be parkPosition. addHiddenMeter differs: it takes the
// layout point and scales it itself.
Sprite* addHidden(Node* parent, const std::string& picture, Vec2 position, int z, float scale = 1,
                  float angle = 0) {
    Sprite* sprite = createSprite(parent, picture, position, z);
    setLayoutScale(sprite, scale);
    sprite->setRotation(angle);
    sprite->hide();
    return sprite;
}

BarMeter* addHiddenMeter(Node* parent, const char* picture, Vec2 point, int z, float scale) {
    BarMeter* meter = parent->addChild(make<BarMeter>(picture), z);
    meter->setPosition(scaled(point));
    meter->setScale(scale * POSSCALE);
    meter->hide();
    return meter;
}

/// An arrow, and a line that draws itself along it once a second.
std::pair<Sprite*, BarMeter*> addGuide(Node* parent, Vec2 point, float angle, const GuideStyle& style) {
    Sprite* arrow = addHidden(parent, "arrow.png", scaled(point), style.arrowZ, style.arrowScale, angle);
    BarMeter* line = addHiddenMeter(parent, "line.png", point, style.lineZ, style.lineScale);
    line->setRotation(angle);
    // Set going here, while the line is still hidden, so that a step has only to show it.
    line->run(forever(fillTo(1, BarMeter::kFull)));
    return {arrow, line};
}

}  // namespace

void TreatmentView::addInjector() {
    injectorLayer = addChild(make<Layer>(), kInjectorZ);
    // Only the layer is hidden, not its parts, so showing the layer is enough to bring out the
    // injector.
    injectorLayer->hide();
    injectorBody = createSprite(injectorLayer, "injector_1.png", scaled(kInjectorBodyPoint));
    injectorPlunger = createSprite(injectorLayer, "injector_2.png", scaled(216, 356), 1);
    // It fills from the needle's end, at the top left.
    injectorBlood = injectorLayer->addChild(make<BarMeter>("injector_blood.png", Vec2{0, 1}, Vec2{1, 1}));
    injectorBlood->setPosition(scaled(193, 388));
    injectorBlood->setScale(POSSCALE);
    injectorOverlay = createSprite(injectorLayer, "injector_3.png", scaled(205, 370), 1);

    // The probes are children of the view, not of injectorLayer, so moving that layer does not
    // carry them along.
    for (Sprite** probe : {&tipProbe, &pimpleProbe}) {
        *probe = createSprite(this, kBoxPicture, scaled(205, 370), kProbeZ);
        setLayoutScale(*probe, 0.2f);
    }
}

void TreatmentView::addMovingTools() {
    const auto add = [this](const char* picture, float angle = 0) {
        return addHidden(this, picture, parkPosition, kToolZ, 1, angle);
    };
    movingPimpleRemover = add("moving_pimple_remover.png");
    movingPimpleWrap = add("moving_pimple_warp.png");
    movingBandage = add("bandage_1.png");
    // These are the bandages as they lie on her face, in place from the start and merely hidden.
    // movingBandage shows the same picture at full scale while one is being carried.
    for (std::size_t k = 0; k < bandages.size(); ++k) {
        bandages[k] =
            addHidden(this, "bandage_1.png", scaled(kBandages[k].at), kOverFaceZ, 0.7f, kBandages[k].angle);
    }
    // The picture and the angle must match what putBackSelectedTool restores, or the plucker would
    // look different after its first use.
    movingPlucker = add(kEmptyPlucker, kEmptyPluckerAngle);
    movingCotton = addHidden(this, "moving_cotton.png", scaled(610, 140), kToolZ);
    movingLaser = add("moving_laser.png");
    laserRay = add("laser_ray.png");
    laserRay->run(forever(blink(0.3f, 2)));
    movingSponge = add("moving_sponge.png");
    movingHairRemover = add(kOpenHairRemover);
    movingSpray = add("spary_bottle.png");

    sprayParticle = addChild(make<ParticleSystem>("GunSparyParticle.plist"), kMistZ);
    // The negative x scale mirrors the spray from left to right.
    sprayParticle->setScale(-POSX, POSY);
    sprayParticle->setRotation(20);
    sprayParticle->hide();
    park(sprayParticle);

    // Unlike the tools made by add, this one goes into the panel's layer, and it is parked without
    // being hidden.
    waxingToolIcon = createSprite(toolPanelLayer, "waxing_tool.png", parkPosition, kOverFaceZ);
    movingWaxingTool = add("waxing_tool.png", 60);
    movingTowel = add("moving_towel (2).png");
}

void TreatmentView::addTargetBoxes() {
    const auto add = [this](Vec2 point, int z, float height = 1) {
        Sprite* box = addHidden(this, kBoxPicture, scaled(point), z, 1, 60);
        // Has to follow addHidden, which sets a scale of its own. It replaces only the vertical
        // one: 2 * POSY for the sponge's boxes, 1 * POSY for the cream's. The boxes can stay
        // hidden because meets looks at nothing but their extent.
        box->setScaleY(height * POSY);
        return box;
    };
    spongeTargetLeft = add({292, 457}, kOverFaceZ, 2);
    spongeTargetRight = add({490, 456}, kOverFaceZ, 2);
    cream1TargetLeft = add({318, 622}, kBehindRoomZ);
    cream1TargetRight = add({435, 615}, kBehindRoomZ);
    cream2TargetLeft = add({349, 448}, kBehindRoomZ);
    cream2TargetRight = add({425, 447}, kBehindRoomZ);
}

void TreatmentView::addMarkers() {
    const auto add = [this](Vec2 point, int z = kOverFaceZ, float angle = 0) {
        // Half a second down to 0.4 and half a second back to 0.5, the size a marker starts with,
        // give a pulse of one second without a jump.
        const auto scaleStep = [](float scale) { return scaleTo(0.5f, scale * POSX, scale * POSY); };
        Sprite* marker = addHidden(this, "arrow1.png", scaled(point), z, 0.5f, angle);
        marker->run(forever(sequence(scaleStep(0.4f), scaleStep(0.5f))));
        return marker;
    };
    iceMarker = add({305, 743}, 0);
    // One bound serves three arrays, each of length 3. If one grows, the others and their tables
    // of points must grow with it.
    for (std::size_t k = 0; k < injectionMarkers.size(); ++k) {
        injectionMarkers[k] = add(kInjectionMarkers[k], 0);
        crackMarkers[k] = add(kCrackMarkers[k], 0);
        waxMarkers[k] = add(kWaxMarkers[k]);
    }
    for (std::size_t k = 0; k < pimpleMarkers.size(); ++k) {
        pimpleMarkers[k] = add(kPimpleMarkers[k]);
        germMarkers[k] = add(kGermMarkers[k]);
        wrapMarkers[k] = add(kWrapMarkers[k]);
        // The water is wiped where the germ was sprayed, so both use the germ's points. The two
        // sets of rash markers share theirs in the same way.
        germWaterMarkers[k] = add(kGermMarkers[k]);
    }
    for (std::size_t k = 0; k < rashMarkers.size(); ++k) {
        rashWaterMarkers[k] = add(kRashMarkers[k]);
        rashMarkers[k] = add(kRashMarkers[k]);
    }
    faceDotMarker = add({497, 507}, 0, 40);
    for (std::size_t k = 0; k < hairMarkers.size(); ++k) hairMarkers[k] = add(kHairMarkers[k]);
}

void TreatmentView::addProgressMeter() {
    progressBar = addHidden(this, "progrese-bar.png", scaled(kMeterPoint), kFrameZ, 0.5f);
    // Same point as the frame, but z 7 against 5, so the bar is drawn over it.
    progress_tool = addHiddenMeter(this, "progrese-bar-meter.png", kMeterPoint, kBarZ, 0.5f);
}

void TreatmentView::addGuidesAndHints() {
    std::tie(injectorGuideArrow, injectorGuideLine) =
        addGuide(injectorLayer, kInjectorBodyPoint, 60, kLongGuide);
    for (std::size_t k = 0; k < kBandages.size(); ++k) {
        std::tie(bandageGuideArrows[k], bandageGuideLines[k]) =
            addGuide(this, kBandages[k].at, kBandages[k].guideAngle, kShortGuide);
    }
    // Slots count from 0 and pictures from 1: slot 0 gets Hint_1.png, slot 11 gets Hint_12.png.
    // They share one point, so two hints shown together would overlap.
    for (std::size_t k = 0; k < toolHints.size(); ++k) {
        toolHints[k] = addHidden(this, formatted("Hint_%zu.png", k + 1), scaled(kHintPoint), 0);
    }
    for (const Cream cream : {kBrowCream, kLipCream}) {
        std::tie(creamGuideArrows[cream], creamGuideLines[cream]) =
            addGuide(this, kCreamPoints[cream], 0, kLongGuide);
    }
}

// Leaves the percentage alone, so a meter that is hidden when the tool is put down comes back with
// its progress.
void TreatmentView::setMeterVisible(bool visible) {
    progressBar->setVisible(visible);
    progress_tool->setVisible(visible);
}

// The bar itself is the counter: at 40, a call with 2.5 makes it 42.5. The sum is handed on
// without being clamped here.
void TreatmentView::advanceMeter(double percent) {
    progress_tool->setPercentage(static_cast<float>(progress_tool->percentage() + percent));
}

// Empties the bar as well as hiding it, so whoever shows it next starts from 0.
void TreatmentView::resetMeter() {
    progress_tool->setPercentage(0);
    setMeterVisible(false);
}

// Uses tool_particle without a test, so it may be called only while the view that set it in init
// is alive.
void TreatmentView::sparkleAt(const Node* node, float delaySeconds) {
    tool_particle->ResetParticle(false, node->position(), delaySeconds);
}

}  // namespace tovaline
