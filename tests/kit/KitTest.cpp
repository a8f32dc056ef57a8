/*
 * Tries out hints, sparkles, sprite effects, sounds and counters on one live player. A test starts
 * something on the fixture's layer or sprite, steps time with wait to just before or just after a
 * turning point, and then asks the player what is seen, heard or still running. The waits are
 * therefore part of what is expected: a changed delay or duration in the kit has to be followed
 * here.
 */
#include <gmock/gmock.h>

#include "kit/Builders.h"
#include "kit/Effects.h"
#include "kit/Globals.h"
#include "kit/Helpers.h"
#include "kit/HintAnimation.h"
#include "kit/ParticleSetup.h"
#include "kit/QvActions.h"
#include "kit/Sounds.h"
#include "motion/Actions.h"
#include "shell/Language.h"
#include "support/Player.h"

namespace tovaline {
namespace {

using namespace testing;

constexpr auto kHand = "Common_Indication_Hand.png";
constexpr auto kRing = "Indication2.png";

/// The splash does nothing by itself, so the kit is tried out on it.
struct Kit : Test {
    Player player;
    // Members are initialised from top to bottom: the layer comes out of the player and the sprite
    // needs the layer, so the order of these three must stay.
    Node& layer = player.forget().layer();
    Sprite* sprite = createSprite(&layer, "Setting_next.png", {100, 100});
};

// The first two requests overlap and merge: the burst comes at 0.1 s, the first one's time, but is
// the full-screen kind that the second one asked for. The third comes after that burst has begun
// and gives one of its own.
TEST_F(Kit, TwoRequestsGiveOneSparkleAtTheFirstTimeOfTheLastKind) {
    ParticleSetup* sparkles = layer.addChild(ParticleSetup::create());
    sparkles->ResetParticle(false, {1, 2}, 0.1f);
    sparkles->ResetParticle(true, {3, 4}, 2);
    EXPECT_THAT(player.wait(0.1s).heard(), ElementsAre("SFX_fullScreen_Sparcle.mp3"));
    sparkles->ResetParticle(false, {5, 6}, 0);
    // Long enough for both bursts to run out. They stay on as children with no particles left.
    player.wait(30s);

    // The full-screen burst has its own place and does not take the {3, 4} of its request.
    EXPECT_EQ(player.find("PhaseCompleteParticle.plist").position(), (Vec2{384, 1024}));
    EXPECT_EQ(player.find("eventPartical1.plist").position(), (Vec2{5, 6}));
    ASSERT_THAT(sparkles->children(), SizeIs(2));
    for (const auto& burst : sparkles->children())
        EXPECT_EQ(static_cast<ParticleSystem&>(*burst).particleCount(), 0);
}

TEST_F(Kit, HintsShowAfterTheirDelayAndHideOneByOne) {
    HintAnimation* hints = layer.addChild(HintAnimation::create());
    hints->BlinkHint({200, 200}, 2);
    hints->RoundHint({300, 300}, 2);
    player.wait(1.9s);
    EXPECT_FALSE(player.sees(kHand) || player.sees(kRing));
    player.wait(0.2s);
    EXPECT_TRUE(player.sees(kHand) && player.sees(kRing));
    // One call hides the hand alone; the ring stays until it is hidden in its turn.
    hints->HideHint();
    EXPECT_TRUE(!player.wait(1s).sees(kHand) && player.sees(kRing));

    hints->OneWayHintAnimation(0, 100, 100, 300, 100, 2, 1);
    // 250 is three quarters of the way from 100 to 300.
    EXPECT_NEAR(player.wait(1.7s).whereIs(kHand).x, 250, 0.1);
    hints->TwoWayHintAnimation(0, 100, 100, 300, 100, 1, 1);
    // One second each way brings the hand to 300 after 1 s, and 0.75 s of the way back leaves it
    // at 300 - 0.75 * 200 = 150.
    EXPECT_NEAR(player.wait(1.75s).whereIs(kHand).x, 150, 0.1);
}

TEST_F(Kit, EffectsLeaveASpriteAtTheirRestingScale) {
    HintAnimation* hints = layer.addChild(HintAnimation::create());
    const std::vector<std::pair<std::function<void()>, Vec2>> effectsAndScales{
        {[&] { MyEffect::ShakingJelly(sprite, 0.1f, 0.1f); }, {1, 0.85f}},
        {[&] { MyEffect::BouncingJelly(sprite, 0.1f, 0.1f); }, {1, 1}},
        {[&] { MyEffect::SmartJelly(sprite, 0.3f, 0.3f); }, {1, 1}},
        {[&] { MyEffect::SimpleJelly(sprite, 0.1f, 0); }, {1, 1}},
        {[&] { ScaleInOutEffectOnce(sprite); }, {1, 1}},
        {[&] { TapEffect(sprite); }, {1, 1}},
        {[&] { hints->ToolPut(sprite); }, {1, 1}},
    };
    for (const auto& [start, resting] : effectsAndScales) {
        // A scale that is no effect's resting scale, so an effect that merely returned to where it
        // began would end at 3 and fail.
        sprite->setScale(3);
        start();
        // Outlasts the longest effect in the table, so that no action is left to change the scale
        // afterwards.
        player.wait(0.6s);
        EXPECT_EQ(sprite->scale(), resting);
        EXPECT_EQ(sprite->position(), (Vec2{100, 100}));
        EXPECT_FALSE(sprite->isRunningAction());
    }

    // Starting the endless pulse twice must leave one action; two would fight over the scale. The
    // long wait shows that it neither stops nor drifts.
    ScaleInOutEffect(sprite, 1);
    ScaleInOutEffect(sprite, 1);
    player.wait(101.5s);
    EXPECT_EQ(sprite->actionCount(), 1);
    EXPECT_NEAR(sprite->scaleX(), 1.1, 0.001);
}

TEST_F(Kit, AToolGlidesHomeAndItsIconComesBack) {
    Sprite* icon = createSprite(&layer, kHand, {0, 0});
    icon->hide();
    ToolBackToPositionEffect(sprite, icon, {50, 50}, 0.5f);
    // The icon stays hidden through the glide of 0.5 s and for a while after it, and is back at
    // 1.5 s, when the tool itself is gone.
    EXPECT_FALSE(player.wait(1.4s).sees(kHand));
    EXPECT_TRUE(player.wait(0.1s).sees(kHand));
    EXPECT_FALSE(player.sees("Setting_next.png"));
}

TEST_F(Kit, ASoundActionCutsItsSoundOffWhenItEndsOrIsStopped) {
    // The sound starts after 1 s and is cut off at 2 s, so 1.9 s finds it playing and 0.1 s more
    // finds silence.
    const auto hum = [] { return sequence(delay(1), QvSoundAction::create("HV_blower.mp3", 1, 1)); };
    layer.run(hum());
    EXPECT_THAT(player.wait(1.9s).playingEffects(), SizeIs(1));
    EXPECT_THAT(player.wait(0.1s).playingEffects(), IsEmpty());

    // Stopped at 0.5 s the sequence is still in its delay, and at 1.5 s it is in the middle of the
    // sound.
    for (const Seconds stoppedAfter : {0.5s, 1.5s}) {
        layer.run(hum());
        player.wait(stoppedAfter);
        layer.stopAllActions();
        EXPECT_THAT(player.playingEffects(), IsEmpty());
    }
    // The full run and the one stopped at 1.5 s were heard; the one stopped at 0.5 s never began
    // its sound.
    EXPECT_THAT(player.heard(), SizeIs(2));
}

TEST_F(Kit, PicturesAndNumbersChangeAtTheirPlaceInASequence) {
    sprite->run(sequence(QvImageChange::create(kHand, 0.1f), QvImageChange::create(kRing, 0.1f),
                         QvZorderChange::create(9), QvZorderGlobal::create(8), QvTagChange::create(7)));
    // A change after 0.1 s falls on the sixth frame: after five frames the old picture still
    // shows.
    EXPECT_FALSE(player.wait(5 * kOneFrame).sees(kHand));
    EXPECT_TRUE(player.wait(kOneFrame).sees(kHand));
    EXPECT_EQ(sprite->zOrder(), 0);
    EXPECT_TRUE(player.wait(0.1s).sees(kRing) && sprite->isRunningAction());
    // The three numbers are set in the same step as the second picture, though the sequence needs
    // a little longer to end.
    EXPECT_EQ(std::tuple(sprite->zOrder(), sprite->globalZOrder(), sprite->tag()), std::tuple(9, 8, 7));
    player.wait(0.1s);
    EXPECT_FALSE(sprite->isRunningAction());
}

TEST_F(Kit, ParticlesThatAreStoppedAtOnceWaitForTheirRestart) {
    constexpr auto kBurst = "eventPartical1.plist";
    ParticleSystem* burst = AddParticle(&layer, kBurst, {}, true, true, 0);
    // A burst without particles would normally be cleared away. This one must survive, since the
    // caller holds a pointer to it for the restart; once it has run out after that, it leaves the
    // scene.
    ASSERT_THAT(player.wait(1s).findAll(kBurst), SizeIs(1));
    EXPECT_EQ(burst->particleCount(), 0);
    burst->restart();
    EXPECT_THAT(player.wait(30s).findAll(kBurst), IsEmpty());
}

TEST_F(Kit, HasEveryAssetOfItsLoadingScreenAndItsSounds) {
    // Counted beforehand, to show that every loading screen is taken away whole.
    const std::size_t children = layer.children().size();
    for (const int language : PopupLanguageIds) {
        LanguageID = language;
        AddLoadingScreen(&layer);
        EXPECT_EQ(player.sees("Title_French.png"), language == 19);
        RemoveLoadingScreen(&layer);
        for (const auto play :
             {TapButtonSound, PopupOpenSound, PopupCloseSound, PutSound, ToolEntrySound, PlaySparkle})
            play();
    }
    EXPECT_THAT(layer.children(), SizeIs(children));
    EXPECT_THAT(player.missing(), IsEmpty());
}

TEST_F(Kit, HitTestsReachAcrossLayersAndCountersDoNotWrap) {
    Layer* shifted = layer.addChild(make<Layer>());
    shifted->setPosition({-300, 0});
    // Seen from the layer shifted by -300, the sprite at 100 lies at 400, so the point at 440 is
    // 40 to the right of its middle.
    sprite->setScale(3);
    EXPECT_TRUE(isObjectIntersect({220, 100}, sprite, &layer));
    EXPECT_TRUE(isObjectIntersect({440, 100}, sprite, shifted));
    EXPECT_FALSE(isObjectIntersect({520, 100}, sprite, shifted));

    // A counter that was never stored counts from 0 and may go below it.
    DecrementItem("stars");
    EXPECT_EQ(GetValueForKey("stars"), -1);
    settings().setInt("stars", std::numeric_limits<int>::max());
    // One more than the largest int would overflow, so the counter has to stay positive here.
    IncrementItem("stars");
    EXPECT_GT(GetValueForKey("stars"), 0);
}

}  // namespace
}  // namespace tovaline
