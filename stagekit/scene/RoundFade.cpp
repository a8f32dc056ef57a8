/*
 * Lays a curtain with a round hole over two scenes and animates the hole through the curtain's
 * scale, from open to shut and back. The scenes change places while it is shut. Stage polls
 * isOver, then takes the new scene out with releaseIncoming and installs it as the running one; it
 * does so early if another scene is waiting.
 */
#include "scene/RoundFade.h"

#include <limits>

#include "drawing/Painter.h"
#include "motion/Actions.h"

namespace stagekit {
namespace {

/// Covers all but a circle in the middle of the window. Its scale is how far the circle is open.
class Curtain final : public Layer {
public:
    Curtain() { setGlobalZOrder(std::numeric_limits<float>::max()); }

    void draw(Painter& painter, const Transform& /*placement*/) const override {
        constexpr Pixel kCloth = Pixel::of({247, 168, 205});
        constexpr Pixel kHem = Pixel::of({255, 245, 250});
        constexpr float kHemWidth = 0.02f;
        constexpr float kSoftEdge = 0.003f;

        // At scale 1 the hem runs from radius 1 to 1.02, just beyond the corners, so nothing of it
        // shows. At scale 0 both radii are 0 and the cloth covers everything.
        const float hem = scaleX() * (1 + kHemWidth);
        const float opening = std::max(hem - kHemWidth, 0.0f);
        ring(painter, std::max(opening - kSoftEdge, 0.0f), opening, {}, kHem);
        ring(painter, opening, hem, kHem, kHem);
        ring(painter, hem, hem + kSoftEdge, kHem, kCloth);
        // The outer radius, 1.04, stays above the largest inner one, 1.023 at scale 1, so this
        // ring does not turn inside out.
        ring(painter, hem + kSoftEdge, 1 + 2 * kHemWidth, kCloth, kCloth);
    }

private:
    /// Radius 1 reaches the window's corners. The circle is round on the glass, however the design
    /// space is stretched.
    void ring(Painter& painter, float inner, float outer, Pixel innerColor, Pixel outerColor) const {
        constexpr int kSegments = 96;
        const Vec2 stretch = painter.pixelsPerUnit();
        // Half the window's diagonal in pixels: 500 for 800 by 600. Dividing by the stretch in
        // point turns pixels back into units.
        const float reach = size().at(stretch).length() / 2;
        const auto point = [&](float radius, int segment) {
            // The remainder brings segment 96 back to angle 0, so the last piece ends exactly
            // where the first began.
            const float angle = toRadians(360.0f * static_cast<float>(segment % kSegments) / kSegments);
            return size().centre() +
                   Vec2{std::cos(angle) / stretch.x, std::sin(angle) / stretch.y} * (radius * reach);
        };
        for (int i = 0; i < kSegments; ++i) {
            painter.fill({point(inner, i), point(outer, i), point(outer, i + 1), point(inner, i + 1)},
                         {innerColor, outerColor, outerColor, innerColor});
        }
    }
};

}  // namespace

RoundFade::RoundFade(float seconds, const Ref<Scene>& outgoing, const Ref<Scene>& incoming) {
    Scene* old = addChild(outgoing);
    incoming_ = addChild(incoming);
    incoming_->hide();
    curtain_ = addChild(make<Curtain>());

    // The bare pointers hold because both scenes are children of this fade, as is the curtain that
    // runs the action.
    const auto swapScenes = [this, old] {
        old->hide();
        incoming_->show();
    };
    curtain_->run(sequence(scaleTo(seconds / 2, 0), call(swapScenes), scaleTo(seconds / 2, 1)));
}

// The reference is taken before disown, so the scene outlives its removal from the fade. It is
// shown again because a fade cut short in its first half has not reached the swap and the scene is
// still hidden.
Ref<Scene> RoundFade::releaseIncoming() {
    Ref<Scene> incoming(incoming_);
    disown(*incoming);
    incoming->show();
    return incoming;
}

}  // namespace stagekit
