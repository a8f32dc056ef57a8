// Her face, and the hand that shows an idle player what to do.
#include "kit/Builders.h"
#include "salon/HairSalon.h"
#include "salon/HairSalonViewConfig.h"

namespace tovaline {
namespace {

using namespace salon;

constexpr const char* kShutEyes = "HV_Character_EyeAnimation1.png";
constexpr const char* kOpenEyes = "HV_Character_EyeAnimation2.png";
constexpr const char* kNormalEyebrow = "HV_Eyebrow_Normal.png";
constexpr const char* kNormalLips = "HV_Lips_Normal.png";
constexpr const char* kDownturnedLips = "HV_Lips_Angry.png";
constexpr float kBlinkFrameSeconds = 0.15f;
constexpr float kExpressionSeconds = 1;

constexpr Vec2 kHintStart{152, 499};
constexpr Vec2 kHintEnd{639, 672};
constexpr Vec2 kHintFingertip{0, 50};

}  // namespace

// The whites and the eyeballs lie under her body, and show through its eye openings.
void HairSalon::addFace() {
    // Every part shares kCharacterZ, so the order of the calls below decides what covers what.
    // Moving the body's line above the eyes would uncover them.
    const auto add = [this](const char* picture, const char* key) {
        return createSprite(characterLayer, picture, HairSalonViewConfig::PositionOfObject(key), kCharacterZ);
    };
    eyeWhite = add("HV_Character_EyeWhitePart.png", "Character_EyeWhitePart");
    eyeBallLeft = add("HV_Character_EyeLance_L.png", "Character_EyeLance1");
    eyeBallRight = add("HV_Character_EyeLance_R.png", "Character_EyeLance2");
    characterBody = add("HV_Character_Body.png", "Character_Body");
    eyebrow = add(kNormalEyebrow, "Character_EyeBrow");
    lips = add(kNormalLips, "Character_Lips");
    eyeLash = add("HV_Character_eyelash.png", "Character_EyeLash");
    // One sprite serves both states of the lids. It starts with the open picture, and closeEyes,
    // openEyes and the blink swap its texture.
    closedEyes = add(kOpenEyes, "Character_EyeAnimation");
}

// Two actions run side by side on the same clock. The lash is hidden from 0.15 to 0.30 s, just
// while the second frame shows the shut lids, so a change to one timing needs the same change in
// the other.
void HairSalon::EyeAnimation() {
    eyeLash->run(
        sequence(delay(kBlinkFrameSeconds), stagekit::hide(), delay(kBlinkFrameSeconds), stagekit::show()));
    closedEyes->run(animate({kOpenEyes, kShutEyes, kOpenEyes}, kBlinkFrameSeconds));
}

void HairSalon::closeEyes() {
    eyeLash->hide();
    closedEyes->setTexture(kShutEyes);
}

// Does not stop a per-frame closeEyes by itself. onTouchesEnded cancels that first, or the next
// frame would shut the eyes again.
void HairSalon::openEyes() {
    every(kFacePeriod, &HairSalon::Random_Animation);
    eyeLash->show();
    closedEyes->setTexture(kOpenEyes);
}

void HairSalon::Random_Animation() {
    // Draws 0 to 9: each of the three faces has one chance in ten, and the other seven give a
    // plain blink.
    switch (chance().below(10)) {
        case 0: return Happy_Animation();
        case 1: return Angry_Animation();
        case 2: return Sad_Animation();
        default: return EyeAnimation();
    }
}

void HairSalon::Happy_Animation() {
    pullFace("HV_Eyebrow_Happy.png", "HV_Lips_Happy.png");
}

void HairSalon::Angry_Animation() {
    pullFace("HV_Eyebrow_Angry.png", kDownturnedLips);
}

void HairSalon::Sad_Animation() {
    pullFace("HV_Eyebrow_Sad.png", kDownturnedLips);
}

void HairSalon::Normal_Animation() {
    eyebrow->setTexture(kNormalEyebrow);
    lips->setTexture(kNormalLips);
}

// The way back to the normal face is the layer's only action, so each new face starts the wait anew.
void HairSalon::pullFace(const char* eyebrowPicture, const char* lipsPicture) {
    eyebrow->setTexture(eyebrowPicture);
    lips->setTexture(lipsPicture);
    // Drops the pending return to normal. With a second face 0.6 s after the first, the normal one
    // comes back at 1.6 s, not at 1.0 s. Any other action run on the layer itself would be lost
    // here too; blinks run on their own sprites and go on.
    stopAllActions();
    run(sequence(delay(kExpressionSeconds), call([this] { Normal_Animation(); })));
}

void HairSalon::addHintHand() {
    hintHand = createSprite(this, "HV_HairSalonHand.png", scaled(380, 387), kHandZ);
    setLayoutScale(hintHand, 0.7f);
    hintHand->setRotation(20);
    hintHand->setOpacity(0);
}

// Does nothing once a stroke has cleared isHintEnabled, until ResetAllFlag sets it again at the
// next pick.
void HairSalon::ShowHint() {
    if (!isHintEnabled) return;
    // Builds a new action at each call, because the sequence needs the burst twice.
    const auto tap = [this] { return call([this] { ParticleOnHint(); }); };
    // The hand may be parked far away, so it jumps to the start while still transparent and only
    // then turns opaque. The zero-length fades work as switches.
    hintHand->run(sequence(moveTo(0.001f, scaled(kHintStart)), fadeTo(0, kOpaque), blink(0.8f, 3), tap(),
                           moveTo(1, scaled(kHintEnd)), tap(), fadeTo(0, 0)));
}

void HairSalon::ParticleOnHint() {
    ParticleSystem* burst = addChild(make<ParticleSystem>("TapPartical.plist"), kArrowZ);
    // Taken when the burst fires, so the same code serves both ends of the path: at the start
    // (152, 499) it lands at (152, 549) in layout units.
    burst->setPosition(hintHand->position() + scaled(kHintFingertip));
    setLayoutScale(burst);
}

void HairSalon::withdrawHint(int opacity) {
    // Must come first, or a hint still running would move the hand back into view.
    hintHand->stopAllActions();
    hintHand->setPosition({4545654, 564654});
    // ResetAllFlag passes 0 and a stroke passes kOpaque. Either way the hand is out of sight,
    // because it has just been parked far off.
    hintHand->setOpacity(opacity);
}

}  // namespace tovaline
