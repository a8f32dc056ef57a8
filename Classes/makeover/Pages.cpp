/*
 * Pages through a row of sprites by scale alone, and although the functions are const they move
 * pageEnd, which refers to a counter of the caller's, so a newly built Pages resumes at the same
 * page.
 */
#include "makeover/Pages.h"

#include "kit/Layout.h"
#include "motion/Actions.h"

namespace tovaline {
namespace {

constexpr int kDimmed = 150;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kGrowSeconds = 0.5f;

}  // namespace

void Pages::showFirst(float heightScale) const {
    pageEnd = perPage;
    for (Sprite* item : items) item->setScale(0);
    for (Sprite* item : onShow()) item->setScale(POSX, heightScale * POSY);
    dimArrowsAtTheEnds();
}

Sprite* Pages::activeArrowAt(Vec2 point) const {
    for (Sprite* arrow : {forwardArrow, backArrow}) {
        if (arrow->opacity() == kOpaque && arrow->box().contains(point)) return arrow;
    }
    return nullptr;
}

void Pages::turnBy(Sprite* arrow, float heightScale) const {
    for (Sprite* item : onShow()) item->run(easeSineIn(scaleTo(kShrinkSeconds, 0)));
    // The old page has to start shrinking before this line, because onShow reads pageEnd.
    pageEnd += arrow == forwardArrow ? perPage : -perPage;
    for (Sprite* item : onShow()) item->run(easeSineOut(scaleTo(kGrowSeconds, POSX, heightScale * POSY)));
    dimArrowsAtTheEnds();
}

std::span<Sprite* const> Pages::onShow() const {
    // With 7 items, 2 to a page and pageEnd at 8, first(7) then subspan(6) leaves the single item
    // of the short last page.
    return items.first(std::min<std::size_t>(pageEnd, items.size())).subspan(pageEnd - perPage);
}

void Pages::dimArrowsAtTheEnds() const {
    forwardArrow->setOpacity(pageEnd < std::ssize(items) ? kOpaque : kDimmed);
    backArrow->setOpacity(pageEnd > perPage ? kOpaque : kDimmed);
}

}  // namespace tovaline
