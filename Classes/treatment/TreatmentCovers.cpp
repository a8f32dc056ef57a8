// A defect's cover holds its picture above the skin, so rubbing the cover wears the defect away. A cream's
// cover is the reverse: it holds the clean face above the cream, so rubbing it makes the cream appear.
#include "core/Log.h"
#include "kit/Stroke.h"
#include "treatment/TreatmentLayout.h"
#include "treatment/TreatmentView.h"

namespace tovaline {

using namespace treatment;

namespace {

constexpr int kCreamZ = kCreamCoverZ - 1;
constexpr int kAboveCreamsZ = 100;

void paintAll(Painter& painter, std::span<Sprite* const> sprites) {
    for (const Sprite* sprite : sprites) sprite->paint(painter);
}

void bakeAll(RenderTarget* cover, std::span<Sprite* const> sprites) {
    cover->drawInto([sprites](Painter& painter) { paintAll(painter, sprites); });
}

void raiseAboveCreams(std::span<Sprite* const> sprites) {
    for (Sprite* sprite : sprites) sprite->setZOrder(kAboveCreamsZ);
}

}  // namespace

void TreatmentView::Visit_Render() {
    injuryCover->bake({bigInjury});
}

void TreatmentView::rush_visit() {
    bakeAll(rashCover, rashes);
}

void TreatmentView::rush_visit2() {
    bakeAll(rashWaterCover, rashWaters);
}

void TreatmentView::dirt_visit() {
    faceDotCover->bake({faceDots});
}

void TreatmentView::cloth_visit() {
    for (Sprite* drop : germWaters) drop->setZOrder(kUnderSkinZ);
    bakeAll(germWaterCover, germWaters);
}

// A bake ignores the transforms of a node's parents, so neither the layer's squash nor a banner's shrinking
// of the scene needs undoing for the snapshots. Her mood must stay as it is baked.
void TreatmentView::wax_Visit() {
    cancel(&TreatmentView::Random_Animation);
    raiseAboveCreams(waxInjuries);
    raiseAboveCreams(std::array{eyeLash, lips});
    logDebug("getScale====%f", stage().runningScene()->scaleY());
    creams[kBrowCream]->setZOrder(kCreamZ);
    creamCover1->bake({eyeWhite, eyeBallLeft, eyeBallRight, characterBody, faceExpression, hairTowel});
}

void TreatmentView::wax_Visit2() {
    cancel(&TreatmentView::Random_Animation);
    raiseAboveCreams(waxInjuries);
    raiseAboveCreams(std::array{eyeLash, faceExpression, lips});
    if (isCreamReady[kBrowCream]) creams[kLipCream]->setZOrder(kCreamZ);
    creamCover2->bake({eyeWhite, eyeBallLeft, eyeBallRight, characterBody, hairTowel});
}

void TreatmentView::clear_texture() {
    creamCover1->clear();
}

void TreatmentView::rush_visit_Call() {
    Painter window(stage().canvas(), stage().windowSize(), stage().canvas().frame().size());
    paintAll(window, rashWaters);
}

void TreatmentView::rubAway(RenderTarget* cover, Sprite* brush, const Touch& touch, Vec2 offset) {
    stampRoughStroke(cover, brush, fromWindow(touch.previous) + scaled(offset), besideFinger(offset));
}

}  // namespace tovaline
