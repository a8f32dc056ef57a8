// Building the scene: the girl and what ails her. Nodes of equal z draw in the order in which they are made.
#include "bridge/GoogleAnalytics.h"
#include "bridge/demoClass.h"
#include "kit/Builders.h"
#include "kit/Helpers.h"
#include "kit/Stroke.h"
#include "treatment/TreatmentLayout.h"
#include "treatment/TreatmentView.h"

namespace tovaline {

using namespace treatment;

namespace {

// Builds the girl, her defects and the covers, and puts the whole scene together in init. The
// order there matters: the character comes first, because defects, cream covers and creams go into
// characterLayer, and the covers come before the bakes that draw into them. Since creation order
// also settles what lies on top at equal z, moving a call can change the picture. The timers start
// last, when the nodes they work on exist.
constexpr int kBrushZ = -500;
constexpr int kCoverZ = 10;
constexpr int kTopZ = 100;
constexpr int kIceZ = 600;

constexpr float kTallLayoutSquash = 0.8f;
constexpr float kGreetingSeconds = 1;
constexpr float kMoodSeconds = 3;
constexpr float kInputPauseSeconds = 5;

// Entry k stands for one germ throughout: entry 0 places germ_1.png and its water, and
// germMarkers[0] points at it from 41 units above. The tables of points and of markers must
// therefore keep the same order.
constexpr std::array<Vec2, 4> kGerms{{{324, 641}, {370, 601}, {351, 470}, {363, 394}}};
constexpr std::array<Vec2, 5> kHairs{{{256, 625}, {415, 588}, {315, 466}, {313, 395}, {438, 371}}};
constexpr std::array<Vec2, 3> kStings{{{404, 630}, {284, 435}, {382, 365}}};
constexpr std::array<Vec2, 3> kCracks{{{378, 676}, {274, 472}, {475, 462}}};
constexpr std::array<Vec2, 2> kRashes{{{388, 497}, {484, 435}}};
constexpr std::array<Vec2, 4> kPimples{{{351, 649}, {320, 489}, {427, 468}, {446, 398}}};
constexpr std::array<Vec2, 3> kDryPatches{{{317, 618}, {438, 619}, {387, 450}}};

/// The k-th of a series of pictures, whose names count from 1, at the k-th point.
Sprite* addNumbered(Node* face, const char* pattern, std::span<const Vec2> points, std::size_t k, int z = 0) {
    // The cast is needed because %d reads an int, which std::size_t is not. With k = 0,
    // "germ_%d.png" becomes germ_1.png.
    return createSprite(face, getFormatedString(pattern, static_cast<int>(k) + 1), scaled(points[k]), z);
}

// The sprites set the count, so there must be at least as many points; surplus points are ignored.
void addSeries(Node* face, std::span<Sprite*> sprites, const char* pattern, std::span<const Vec2> points,
               int z = 0) {
    for (std::size_t k = 0; k < sprites.size(); ++k) sprites[k] = addNumbered(face, pattern, points, k, z);
}

Ref<RenderTarget> makeCover() {
    const auto [width, height] = stage().windowSize();
    // The window's size may have a fraction, which the casts cut off.
    auto cover = make<RenderTarget>(static_cast<int>(width), static_cast<int>(height));
    cover->setPosition(windowCentre());
    return cover;
}

}  // namespace

TreatmentView::~TreatmentView() {
    // The pointer is shared by all views, and a newer view's init may have replaced it before this
    // one dies. The parent test makes sure that a view clears only its own.
    if (tool_particle && tool_particle->parent() == this) tool_particle = nullptr;
}

bool TreatmentView::init() {
    GoogleAnalytics::sendScreen("zennavora : TreatmentView");
    demoClass::ZYRPromotion_ShowHomeScreenPopup(false);
    demoClass::ZYRPromotion_HideMoreButton();
    tool_particle = addChild(ParticleSetup::create(), kTopZ);
    clearHairAndFaceFlags();
    EaringFlag = 0;

    background = createSprite(this, kBackdrop, windowCentre());
    addCharacter();
    addDefects();
    addToolPanel();
    addCovers();
    movingIce = createSprite(this, "moving_ice.png", parkPosition, kIceZ);
    addBrushes();
    Visit_Render();
    rush_visit();
    dirt_visit();
    rush_visit2();
    addInjector();
    addMovingTools();
    addCreams();
    addTargetBoxes();
    addMarkers();
    addProgressMeter();
    addGuidesAndHints();
    addHomeButton(raised(kHomeButtonPosition), kTopZ);
    addNextButton(raised(kNextButtonPosition), kTopZ);

    // The view is squashed to 0.8 and the backdrop stretched by 1 / 0.8 = 1.25. Together they give
    // 1, so the backdrop keeps its full height while the rest is flattened. Both lines must use
    // the same constant.
    setScaleY(kTallLayoutSquash);
    background->setScaleY(1 / kTallLayoutSquash);
    scheduleStart();
    return true;
}

void TreatmentView::scheduleStart() {
    // Besides the sad face, this cancels the wait for the next blink that addCharacter started.
    // Blinking goes on once something calls setEyeBlink again, as Random_Animation does.
    Sad_Animation();
    every(kMoodSeconds, &TreatmentView::Random_Animation);
    after(kGreetingSeconds, &TreatmentView::Start_Vocal);
    SettouchEnableWithDuration(kInputPauseSeconds);
    after(kInputPauseSeconds, &TreatmentView::EnabledKeyBack);
    claimTouches();
    closeStartGate();
}

void TreatmentView::addCharacter() {
    characterLayer = addChild(make<Layer>());
    const auto add = [this](const char* picture, Vec2 point, int z = 0) {
        return createSprite(characterLayer, picture, scaled(point), z);
    };
    // The eyes are made before the body at the same z, so the body is drawn over them, while
    // lashes and expression come later and lie on top.
    eyeWhite = add("Treatment_eye_back.png", {392, 546});
    eyeBallLeft = add("Treatment_eye_color_left.png", {300, 554});
    eyeBallRight = add("Treatment_eye_color_left.png", {469, 555});
    characterBody = add("Treatment_character.png", {383, 512});
    eyeLash = add("Treatment_eye_lash.png", {383, 560});
    faceExpression = add("Treatment_Normal.png", {381, 621});
    lips = add("Treatment__lips_Normal.png", {383, 415}, kFeatureZ);
    hairTowel = add("Treatment_hair_towel.png", {386, 741});
    closedEyes = add("HV_Character_EyeAnimation1.png", {384, 563}, kFeatureZ);
    // Transparent instead of hidden, because a blink changes nothing but opacity. setEyeBlink has
    // to wait until both eyeLash and closedEyes exist.
    closedEyes->setOpacity(0);
    setEyeBlink();
}

void TreatmentView::addDefects() {
    Layer* face = characterLayer;
    faceDots = createSprite(face, "face_dot.png", scaled(384, 497), kUnderSkinZ);
    bigInjury = createSprite(face, "injury_Big.png", scaled(302, 675), kUnderSkinZ);
    for (std::size_t k = 0; k < germs.size(); ++k) {
        germs[k] = addNumbered(face, "germ_%d.png", kGerms, k);
        germWaters[k] = createSprite(face, "germ_water.png", scaled(kGerms[k]), 1);
        // The water lies ready on its germ, and scale 0 keeps it unseen until it is scaled up.
        germWaters[k]->setScale(0);
    }
    addSeries(face, hairs, "hair_%d.png", kHairs);
    for (std::size_t k = 0; k < crackInjuries.size(); ++k) {
        injectionInjuries[k] = addNumbered(face, "injection_injury_%d.png", kStings, k);
        crackInjuries[k] = addNumbered(face, "crach_injury_%d.png", kCracks, k);
    }
    addSeries(face, rashes, "rash_%d.png", kRashes, kUnderSkinZ);
    // Same points and same z as the rashes, but made later, so the water lies over them.
    addSeries(face, rashWaters, "rash_%d_water.png", kRashes, kUnderSkinZ);
    addPimples();
    addSeries(face, waxInjuries, "wax_injury%d.png", kDryPatches);
}

// A pimple leaves a dot, and the dot glows under a fading dab of ointment while it is wrapped.
void TreatmentView::addPimples() {
    for (std::size_t k = 0; k < pimples.size(); ++k) {
        const auto addLaterStage = [&](const char* picture, float scale) {
            Sprite* sprite = createSprite(characterLayer, picture, scaled(kPimples[k]));
            setLayoutScale(sprite, scale);
            sprite->hide();
            return sprite;
        };
        // The four stages of a pimple share one point and are made in this order, so each later
        // stage is drawn over the earlier ones. The last also has scale 0, so showing it is not
        // enough: it must be scaled up too.
        pimples[k] = createSprite(characterLayer, "pimple_1.png", scaled(kPimples[k]));
        pimpleDots[k] = addLaterStage("pinple_dot.png", 1.3f);
        pimpleGlows[k] = addLaterStage("pinple_dot_glow.png", 1);
        fadingPimples[k] = addLaterStage("pimple_2.png", 0);
    }
}

void TreatmentView::addCovers() {
    for (RenderTarget** cover : {&injuryCover, &rashCover, &rashWaterCover, &faceDotCover, &germWaterCover}) {
        *cover = addChild(makeCover(), kCoverZ);
    }
    // These two are held by Ref and stacked among her own children, under a z of their own. The
    // five above belong to the view itself and are kept as plain pointers to its children.
    for (Ref<RenderTarget>* cover : {&creamCover1, &creamCover2}) {
        *cover = makeCover();
        characterLayer->addChild(*cover, kCreamCoverZ);
    }
}

void TreatmentView::addBrushes() {
    for (Sprite** sprite : {&eraserBrush, &rubProbe, &eraserBrush2, &rubProbe2, &waxBrush}) {
        *sprite = createSprite(this, "Pink_Point.png", parkPosition, kBrushZ);
        (*sprite)->setTag(0);
    }
    // Only the three brushes get a blend for erasing; the two rub probes share their picture but
    // keep the default.
    eraserBrush->setBlend(kEraseUnderRectangle);
    eraserBrush2->setBlend(kEraseUnderRectangle);
    waxBrush->setBlend(kEraseUnderPicture);
}

void TreatmentView::addCreams() {
    // The rashes have the same parent and z but were made earlier, so the creams are drawn over
    // them.
    addSeries(characterLayer, creams, "cream_%d.png", kCreamPoints, kUnderSkinZ);
}

// The node stays in the tree, so its pointer remains usable for code that still walks the whole
// array.
void TreatmentView::retire(Node* defect) {
    defect->setScale(0);
    park(defect);
}

}  // namespace tovaline
