// Laying the makeup table out.
#include "core/Log.h"
#include "kit/Builders.h"
#include "makeover/MakeUp.h"
#include "makeover/MakeUpCollection.h"

namespace tovaline {
namespace {

enum Z { kCharacterZ = 1, kPagerZ = 2, kFlyingPictureZ = 10, kTopButtonZ = 100, kSparkleZ = 1000 };

// Seconds after the opening.
constexpr float kGreetingTime = 1;
constexpr float kTouchTime = 3.05f;
constexpr float kBackKeyTime = 4.5f;

constexpr Vec2 kNextButtonBesidePanel{583, 975};

/// One for each category, and an ornament that fills the last page.
constexpr std::array<Vec2, 8> buttonPositions{{
    {260, 140},  // hair
    {518, 106},  // eye colour
    {260, 100},  // blush
    {518, 140},  // lashes
    {260, 140},  // eyeshadow
    {518, 130},  // lips
    {410, 140},  // earrings
    {518, 106},  // the ornament
}};
// Eight buttons at two to a page make four pages, so BottomCounter runs 2, 4, 6, 8. Seven would
// leave the last page half empty.
constexpr int kButtonsPerPage = 2;

// RemoveSelected finds the picture by this tag, so no other child of the screen may carry it.
constexpr int kFlyingPictureTag = 123;

}  // namespace

MakeUp::MakeUp() : ItemActivity(makeup::kCollection) {}

bool MakeUp::init() {
    greetHost("zennavora : MakeUp");
    hintAnimation = addChild(HintAnimation::create());
    particleSetup = addChild(ParticleSetup::create(), kSparkleZ);
    background = createSprite(this, kBackdrop, scaled(kDesignSize.centre()));
    CreateBottomPannel();
    CreateSidePannel();
    CreateCharacter();
    addTopButtons();

    after(kGreetingTime, &MakeUp::Start_Vocal);
    after(kTouchTime, &MakeUp::Touch_Enable);
    after(kBackKeyTime, &MakeUp::EnabledKeyBack);
    claimTouches();
    Touch_Disable();
    // While the gate is closed, onTouchesBegan notes the point on the pager and returns before it
    // reaches any button.
    closeStartGate();
    return true;
}

void MakeUp::CreateBottomPannel() {
    categoryPager = addChild(make<Layer>(), kPagerZ);
    pagerBackground = createSprite(categoryPager, "SpaView_panel.png", scaled(386, 76));
    nextPageArrow = createSprite(categoryPager, "Phase3_MakeupView_next_arrow.png", scaled(721, 58));
    prevPageArrow = createSprite(categoryPager, "Phase3_MakeupView_previous_arrow.png", scaled(50, 58));
    // Positions and pictures pair up by order: the first position gets picture 1, the last gets
    // picture 8.
    for (int number = 1; const Vec2 position : buttonPositions) {
        const auto picture = formatted("Phase3_MakeupView_PannelBtn_%d.png", number++);
        categoryButtons.push_back(createSprite(categoryPager, picture, scaled(position)));
    }
    // Has to follow the loop, since it scales the buttons in the list and also sets BottomCounter
    // to 2.
    pagerPages().showFirst(1);
}

// Each call builds a new view over categoryButtons, and pageEnd refers to BottomCounter itself, so
// a page turn outlives the returned object. Don't keep one while the list grows, or its span may
// dangle.
Pages MakeUp::pagerPages() {
    return {.items = categoryButtons,
            .pageEnd = BottomCounter,
            .perPage = kButtonsPerPage,
            .forwardArrow = nextPageArrow,
            .backArrow = prevPageArrow};
}

void MakeUp::CreateCharacter() {
    addCharacter(makeup::kParts, kCharacterZ);
    girl.characterLayer->setScaleY(makeup::kSquash);
}

void MakeUp::addTopButtons() {
    addHomeButton(scaled(kHomeButtonPosition), kTopButtonZ);
    addNextButton(scaled(kNextButtonBesidePanel), kTopButtonZ);
    for (Sprite* button : {homeButton, nextActivityButton})
        button->setScale(POSSCALE, makeup::kSquash * POSY);
}

void MakeUp::isAllToolosHide(bool hidden) {
    // Changes the children's own flags and not the layer's, which setPanelsVisible sets, so
    // neither method undoes the other.
    const auto apply = [hidden](const Layer* layer) {
        for (const Ref<Node>& sprite : layer->children()) sprite->setVisible(!hidden);
    };
    apply(categoryPager);
    std::ranges::for_each(sidePanels, apply);
}

void MakeUp::setPanelsVisible(bool visible) {
    categoryPager->setVisible(visible);
    for (Layer* panel : sidePanels) panel->setVisible(visible);
}

void MakeUp::SelectImgEffect(const std::string& file, Vec2 from, Vec2 to, float seconds) {
    PlayVocal();
    Sprite* picture = createSprite(this, file, from, kFlyingPictureZ);
    picture->setTag(kFlyingPictureTag);
    picture->setScale(0);
    // Both run for the same time, so the picture reaches full size as it arrives, and
    // RemoveSelected follows.
    const auto flight = spawn(easeSineOut(moveTo(seconds, to)), easeSineOut(scaleTo(seconds, POSX, POSY)));
    picture->run(sequence(flight, call([this] { RemoveSelected(); })));
}

void MakeUp::RemoveSelected() {
    if (Node* picture = childWithTag(kFlyingPictureTag)) picture->removeFromParent();
}

void MakeUp::random_EyeAction() {
    // The glance takes four seconds: 0.5 out, 3 held, 0.5 back. The way back is a moveTo, so the
    // eye ends at rest even if it started off centre.
    const Vec2 glance = scaled(chance().coinToss() ? 5 : -5, 0);
    girl.eyeBall->run(sequence(moveBy(0.5f, glance), delay(3), moveTo(0.5f, eyeRestPosition)));
}

}  // namespace tovaline
