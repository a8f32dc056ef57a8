// Builds the spa: the room, the girl, her blemishes, and all that waits out of sight for a tool.
#include "bridge/GoogleAnalytics.h"
#include "bridge/demoClass.h"
#include "core/Log.h"
#include "kit/Builders.h"
#include "kit/Stroke.h"
#include "spa/Phase5.h"

namespace tovaline {

using namespace spa;

namespace {

constexpr int kSpaScreenId = 2;
constexpr float kGreetingSeconds = 1;
// Shared by the touch lock and the delay before EnabledKeyBack, so that both end together.
constexpr float kInputOffSeconds = 4.5f;
constexpr float kFirstBackgroundStretch = 1.3f;

// A painted mask lies between the girl and the cover, and shows where the cover is worn away.
constexpr int kGirlZ = 10;
constexpr int kOverlayZ = 12;
constexpr int kCoverZ = 15;
// Above the page icons at 25 and below the slices at 28. layNoseStrip later raises one hint layer
// to kToolZ.
constexpr int kHintZ = 27;
constexpr int kTopButtonZ = 500;
constexpr int kEraserZ = -100;

// Within the girl's own layer.
constexpr int kSkinZ = 1;
// Above the skin, but below the shading layer that holds the eyebrow picture.
constexpr int kBrowHairZ = 2;
constexpr int kShadingZ = 5;
constexpr int kBlemishZ = 6;

// clang-format off
constexpr auto kPimples = std::to_array<Vec2>({
    {399, 709}, {263, 657}, {486, 650}, {389, 582}, {259, 486}, {319, 392}, {443, 389}, {488, 483},
});
// The order matters: addBlemishes takes the first half as the left brow and the second half as the
// right, and numbers the pictures by place within each half.
constexpr auto kBrowHairs = std::to_array<Vec2>({
    {336, 623}, {286, 636}, {276, 624}, {325, 612},  // left
    {430, 624}, {481, 639}, {501, 615}, {441, 612},  // right
});
// These points reach createSprite as they are, without scaled(), as do the pimples and brow hairs.
// One entry is read for each element of maskPoints, so the table must not be shorter than that
// array.
constexpr auto kMaskPoints = std::to_array<Vec2>({
    {243, 646}, {256, 668}, {284, 686}, {325, 703}, {360, 717}, {427, 717}, {466, 693}, {496, 661},
    {391, 660}, {382, 593}, {384, 518}, {249, 478}, {299, 476}, {440, 477}, {490, 477}, {497, 441},
    {471, 412}, {408, 375}, {350, 360}, {292, 404}, {258, 431}, {304, 448}, {383, 487}, {382, 619},
});
// Unlike the tables above, these go through scaled() in addWaterDrops. One entry is read for each
// element of waterDrops, so the two lengths must be changed together.
constexpr auto kWaterDrops = std::to_array<Vec2>({
    {228, 619}, {247, 640}, {257, 671}, {281, 683}, {304, 703}, {344, 719}, {382, 719}, {429, 706},
    {475, 677}, {501, 650}, {384, 668}, {368, 612}, {402, 596}, {376, 556}, {398, 528}, {238, 498},
    {272, 478}, {312, 484}, {346, 502}, {250, 452}, {292, 440}, {326, 452}, {280, 412}, {316, 396},
    {348, 374}, {386, 368}, {424, 378}, {456, 398}, {486, 420}, {448, 446}, {478, 462}, {501, 486},
    {462, 488}, {426, 484}, {306, 664}, {456, 668}, {338, 655}, {427, 656},
});
// clang-format on

constexpr std::array kOverlayPictures{"Phase5_dirty_mask.png", "Phase5_face_dot_mask.png", "Phase5_mask.png"};
constexpr Vec2 kOverlayPosition{380, 557};

// Returns its argument, so that it can wrap a creation call inside an assignment. The same holds
// for open().
Sprite* hidden(Sprite* sprite) {
    sprite->hide();
    return sprite;
}

// isFreeUnder accepts a target only while it is tagged kOpen, so an eye or lash without this tag
// could never take a slice or a cream.
Sprite* open(Sprite* target) {
    target->setTag(kOpen);
    return target;
}

// These flags are not members of the scene and can hold values from before it was built, so init
// clears them first.
void clearSelectionFlags() {
    clearHairAndFaceFlags();
    earing_falg = necklase_flag = dress_Flag = shoes_flag = hair_flag = 0;
}

}  // namespace

// The order of the steps counts. addPanel must run before addParticles, because the spray's
// particles become a child of the sprite that addPanel stores in image_toolMove[kSpray]. addGirl
// must run before addBlemishes, which parents its sprites to characterLayer.
bool Phase5::init() {
    whichLevel = kSpaScreenId;
    I5_Height = kTallLayoutRise;
    clearSelectionFlags();
    demoClass::ZYRPromotion_ShowHomeScreenPopup(false);
    GoogleAnalytics::sendScreen("zennavora : Dressup");

    particleSetup = addChild(ParticleSetup::create(), kFrontZ);
    addHintLayers();
    background = createSprite(this, kBackdrop, windowCentre());
    addHomeButton(raised(kHomeButtonPosition), kTopButtonZ);
    addNextButton(raised(kNextButtonPosition), kTopButtonZ);
    addGirl();
    addHairAndEyelids();
    addBlemishes();
    addProbes();
    addPanel();
    addParticles();
    addWaterDrops();
    addCoverAndMasks();
    // Squashes every child of the scene layer at once. The background is then stretched on its
    // own, which leaves the squash of the others untouched.
    setScaleY(kSquash);
    background->setScaleY(kFirstBackgroundStretch);

    after(kGreetingSeconds, &Phase5::EntrySound);
    after(kInputOffSeconds, &Phase5::EnabledKeyBack);
    everyFrame(&Phase5::update);
    keepBlinking();
    everyFrame(&Phase5::viewDone);

    claimTouches();
    // Touches are held back for as long as the keys are. The start gate is a second lock: while it
    // is closed, onTouchesBegan returns before it looks at buttons, arrows or icons.
    SettouchEnableWithDuration(kInputOffSeconds);
    closeStartGate();
    return true;
}

void Phase5::addHintLayers() {
    // The loop variable is a reference to the pointer, so the assignment fills hintAnimations
    // itself. noseHint and onTouchesEnded rely on no slot being left empty.
    for (HintAnimation*& hint : hintAnimations) {
        hint = addChild(HintAnimation::create(), kHintZ);
        hint->hintRing->setTexture("round-indication2.png");
        hint->hintRing->setScale(POSSCALE);
    }
}

void Phase5::addGirl() {
    characterLayer = addChild(make<Layer>(), kGirlZ);
    const auto add = [this](const char* picture, Vec2 at, int z) {
        return createSprite(characterLayer, picture, scaled(at), z);
    };
    characterBody = add("phase5_body.png", {377, 517}, kSkinZ);
    // The dress, nose, lips and eyebrow exist from the start but begin hidden.
    dress = hidden(add("phase5_Dress_defult.png", {383, 220}, kSkinZ));
    eyeWhiteLeft = add("phase5_eyeBack_L.png", {298, 547}, kSkinZ);
    eyeWhiteRight = add("phase5_eyeBack_R.png", {467, 542}, kSkinZ);
    // The tag on the eyeball, not on the slice, records whether that eye is occupied. laySlice
    // sets it to kCovered and rinse sets it back.
    eyeBallLeft = open(add("Phase5_Eyeball_left.png", {295, 554}, kSkinZ));
    eyeBallRight = open(add("Phase5_Eyeball_right.png", {463, 554}, kSkinZ));
    characterFace = add("phase5_face.png", {379, 510}, kSkinZ);
    nose = hidden(add("phase5_nose.png", {383, 488}, kSkinZ));
    lips = hidden(add("phase5_LIps_defult.png", {383, 418}, kSkinZ));
    eyebrow = hidden(add("phase5_eyebrow.png", {383, 621}, kShadingZ));
    darkCircles = add("phase5_eye_blackag.png", {375, 554}, kShadingZ);
    faceDots = add("phase5_face-dot.png", {378, 489}, kBlemishZ);
    faceDirt = add("phase5_dirty-mask.png", {377, 547}, kBlemishZ);
    // Its visibility is the nose strip's condition: layNoseStrip does nothing once this sprite is
    // hidden, and pullNoseStrip hides it when the step is first done.
    noseDirt = add("phase5_nose_dirty_mask.png", {379, 488}, kBlemishZ);
}

// These lie above the cover, so that she can blink while a snapshot hides the rest of her.
void Phase5::addHairAndEyelids() {
    const auto add = [this](const char* picture, Vec2 at) {
        return createSprite(this, picture, scaled(at), kOnFaceZ);
    };
    hair = add("phase5_hair_defult.png", {379, 737});
    // The lashes are the targets for the eye creams, as the eyeballs are for the slices, so both
    // pairs start open.
    eyeLashLeft = open(add("phase5_eyeleshL.png", {286, 554}));
    eyeLashRight = open(add("phase5_eyeleshR.png", {470, 554}));
    closedEyeLeft = hidden(open(add("ph5_Eye_2_L.png", {286, 556})));
    closedEyeRight = hidden(open(add("ph5_Eye_2_R.png", {470, 560})));
}

void Phase5::addBlemishes() {
    constexpr int kHairsPerBrow = kBlemishCount / 2;
    for (int i = 0; i < kBlemishCount; ++i) {
        // Mark and pimple share one index and one spot, so a pimple's number also finds the mark
        // beneath it.
        marks[i] = createSprite(characterLayer, "phase5_pimple_dot.png", kPimples[i], kBlemishZ);
        pimples[i] = createSprite(characterLayer, "phase5_pimple.png", kPimples[i], kBlemishZ);
    }
    for (int i = 0; i < kBlemishCount; ++i) {
        // With eight hairs, four to a brow, i = 5 gives side R and number 5 % 4 + 1 = 2, hence
        // eye_brow_hair_R2.png.
        const char side = i < kHairsPerBrow ? 'L' : 'R';
        const std::string picture = formatted("eye_brow_hair_%c%d.png", side, i % kHairsPerBrow + 1);
        browHairs[i] = createSprite(characterLayer, picture, kBrowHairs[i], kBrowHairZ);
    }
}

// The probes are sprites only for the sake of their boxes, which are tested against targets on the
// face. They wait at parkPosition, and emptyHand sends them back there so that an idle probe
// touches nothing.
void Phase5::addProbes() {
    hitProbe = createSprite(this, "pimplyeDumy.png", parkPosition, kProbeZ);
    hitProbe2 = createSprite(this, "pimplyeDumy2.png", parkPosition, kProbeZ);
    hitProbe2->setScale(0.1f);
    // aimShower places this where the water lands rather than under the finger, and rinse tests
    // its box against the eyes.
    showerProbe = createSprite(this, "showerDumy.png", parkPosition, kProbeZ);
    showerProbe->setRotation(-50);
}

// They all emit from the start, and are seen only once a tool takes them along.
void Phase5::addParticles() {
    const auto add = [](Node* parent, const char* plist, Vec2 at, int z) {
        return AddParticle(parent, plist, at, false, false, z);
    };
    // In the spray bottle's own coordinates, since the particles are its child and follow it
    // without being moved. The other emitters belong to the scene and have to be positioned and
    // parked.
    constexpr Vec2 kNozzle{100, 167};
    sprayParticle = add(image_toolMove[kSpray], "SprayBottle.plist", kNozzle, 0);
    sprayParticle->setScale(0.5f);
    // A turn of 60 degrees with no duration, so it is applied at once.
    sprayParticle->run(rotateBy(0, 60));
    showerParticle = add(this, "shower_view1_particle.plist", parkPosition, kToolZ);
    steamParticle = add(this, "steamParticle.plist", parkPosition, kToolZ);
    // One below the tools, so the glow shows behind its sponge, while the shiner's particles share
    // the tools' z order.
    glowParticle = add(this, "power.plist", parkPosition, kToolZ - 1);
    shinerParticle = add(this, "power.plist", parkPosition, kToolZ);
}

// The drops trickle even while hidden, so that they are out of step by the time a shower shows them.
void Phase5::addWaterDrops() {
    const Vec2 reach = scaled(0, 20);
    for (std::size_t i = 0; i < waterDrops.size(); ++i) {
        const Vec2 at = scaled(kWaterDrops[i]);
        Sprite* drop = waterDrops[i] = createSprite(this, "phase4_Water_Drop_animation.png", at, kOnFaceZ);
        // A drop waits, slides down for two seconds and jumps back to above its starting point.
        // The first slide covers one reach and later ones two, from at + reach to at - reach. The
        // random part of the delay is drawn once per drop, so each keeps its own period and they
        // drift apart.
        drop->run(
            forever(sequence(delay(0.5f + chance().fraction()), moveTo(2, at - reach), place(at + reach))));
    }
    dryFace();
}

void Phase5::addCoverAndMasks() {
    eraserBrush = createSprite(this, "White_Dot.png", {-parkPosition.x, parkPosition.y}, kEraserZ);
    // The blend makes the brush take away from what it is drawn on instead of adding its own
    // picture, which is how the cover gets worn away.
    eraserBrush->setBlend(kEraseUnderPicture);
    eraserBrush->setScale(3 * POSSCALE);

    const Vec2 extent = scaled(kDesignSize.width, kDesignSize.height);
    // The size is cut down to whole pixels. The tag starts as kStale, meaning that the cover has
    // not been baked yet.
    cover =
        addChild(make<RenderTarget>(static_cast<int>(extent.x), static_cast<int>(extent.y)), kCoverZ, kStale);
    cover->setPosition(windowCentre());

    // Hidden sprites serve as points to be covered: their tags, not their looks, carry the
    // progress of a mask.
    for (std::size_t i = 0; i < maskPoints.size(); ++i)
        maskPoints[i] = hidden(open(createSprite(this, "pimplyeDumy.png", kMaskPoints[i], kFrontZ)));
    // The pictures are listed in the order of the Mask values, so the index of an overlay is also
    // its mask. Each starts both hidden and fully transparent, so showing one is not enough to
    // make it visible.
    for (std::size_t i = 0; i < maskOverlays.size(); ++i) {
        maskOverlays[i] =
            hidden(createSprite(this, kOverlayPictures[i], scaled(kOverlayPosition), kOverlayZ));
        maskOverlays[i]->setOpacity(0);
    }
}

}  // namespace tovaline
