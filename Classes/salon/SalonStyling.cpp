// Cutting, curling and dyeing. A cut makes long hair short, the trimmer makes short hair a stub, and the
// razor shaves both; only the oil leads back.
#include "salon/HairSalon.h"

namespace tovaline {
namespace {

using namespace salon;

constexpr float kStubScale = 0.04f;
constexpr float kRazorReachScale = 3;
constexpr float kFallSeconds = 0.5f;
constexpr float kFallHeight = 100;

}  // namespace

void HairSalon::SccisorMethod(Vec2 point) {
    const Vec2 at = inWindow(point);
    forEachStrand([&](const Strand& strand) {
        if (!strand.sprite.isVisible() || strand.isShort() || !strand.holds(at)) return;
        if (strand.sprite.scaleY() > strand.cutFactor(at)) shorten(strand, at, POSSCALE);
    });
}

void HairSalon::TrimmerMethod(Vec2 point) {
    const Vec2 at = inWindow(point);
    forEachStrand([&](const Strand& strand) {
        if (!strand.sprite.isVisible() || !strand.holds(at)) return;
        if (!strand.isShort()) return shorten(strand, at, POSSCALE);
        strand.sprite.setScale(kStubScale * POSSCALE);
        ParticleGenerator(strand.sprite, at, strand.cutFactor(at));
    });
}

void HairSalon::RazorMethod(Vec2 point) {
    cancel(&HairSalon::Random_Animation);
    Sad_Animation();
    const Vec2 at = inWindow(point);

    // Stubs are too small to be touched, so the razor catches them with the enlarged probe.
    hitProbe->setPosition(at);
    hitProbe->setScale(kRazorReachScale * POSSCALE);
    const Rect reach = hitProbe->box();
    hitProbe->setScale(POSSCALE);

    forEachStrand([&](const Strand& strand) {
        Sprite& sprite = strand.sprite;
        if (!sprite.isVisible()) return;
        const bool isHit = sprite.scaleX() >= POSSCALE ? strand.holds(at) : sprite.box().intersects(reach);
        if (!isHit) return;
        if (!strand.isShort()) return shorten(strand, at, POSY);
        sprite.hide();
        ParticleGenerator(sprite, at, strand.cutFactor(at));
    });
}

/// `fullLength` is the vertical scale of an uncut strand.
void HairSalon::shorten(const Strand& strand, Vec2 at, float fullLength) {
    const float cut = strand.cutFactor(at);
    if (chance().coinToss()) ParticleGenerator(strand.sprite, at, cut);
    strand.sprite.setScaleY(cut * fullLength);
}

/// The piece that a cut takes off tumbles down among the hair that it came from.
void HairSalon::ParticleGenerator(const Sprite& strand, Vec2 at, float cut) {
    Sprite* piece = addChild(make<Sprite>(strand.texture()), strand.zOrder());
    piece->setPosition(at);
    piece->setScale(strand.scaleX(), strand.scaleY() - cut * POSSCALE);
    piece->setColor(strand.color());
    piece->run(fadeOut(kFallSeconds));
    piece->run(moveTo(kFallSeconds, at - scaled(0, kFallHeight)));
    piece->run(rotateTo(kFallSeconds, static_cast<float>(chance().below(360))));
    piece->run(sequence(delay(kFallSeconds), call([this, piece] { RemoveChildSeq(piece); })));
}

void HairSalon::restyleAt(Vec2 point, StrandStyle style) {
    forEachWorkableStrandAt(inWindow(point), [style](const Strand& strand) { strand.restyle(style); });
}

void HairSalon::ColorMethod(Vec2 point) {
    forEachWorkableStrandAt(inWindow(point),
                            [this](const Strand& strand) { strand.sprite.setColor(selectedColor); });
}

}  // namespace tovaline
