/*
 * Runs actions and timers on the nodes of a bare stage and compares the result with values worked
 * out by hand. A frame lasts a sixtieth of a second; wait() lets seconds of them pass and
 * nextFrame() a single one. Actions given to one node run side by side, whereas sequence() chains
 * them. Timers are known by the member function they call, so asking for the same function again
 * meets the pending timer instead of adding a second.
 */
#include <cmath>
#include <numbers>

#include "scene/BarMeter.h"
#include "stagekit/BareStage.h"

namespace stagekit {
namespace {

using namespace testing;

struct Actions : BareStage {
    Sprite* node = scene->addChild(square(10, {0, 0}));
};

TEST_F(Actions, ReadTheirStartValuesWhenTheyStart) {
    node->run(sequence(delay(1), moveBy(1, {10, 0})));
    wait(0.5);
    // The move begins after the delay, at 1 s, and must count from here: at 1.5 s it is halfway,
    // at 55. Had it read its start when run() was called, it would show 5.
    node->setPosition({50, 50});
    wait(1);
    EXPECT_THAT(node->position(), IsAbout(Vec2{55, 50}));
    wait(0.5);
    EXPECT_EQ(node->position(), (Vec2{60, 50}));
    EXPECT_FALSE(node->isRunningAction());
}

TEST_F(Actions, TheLaterOfTwoWinsAndHiddenNodesMoveOn) {
    node->hide();
    node->run(moveTo(2, {100, 0}));
    // Both set the position in every frame, and the one added later has the last word: halfway up
    // its path y is 50. Once it ends after 1 s, the longer move is alone and finishes at (100, 0).
    node->run(moveTo(1, {0, 100}));
    wait(0.5);
    EXPECT_NEAR(node->position().y, 50, 0.01);
    wait(1.5);
    EXPECT_EQ(node->position(), (Vec2{100, 0}));
}

TEST_F(Actions, APulseEndsExactlyWhereItShould) {
    node->run(sequence(scaleTo(0.07f, 0.9f), easeBackOut(scaleTo(0.13f, 1))));
    // The second step lasts from 0.07 to 0.2 s, and its easing overshoots 1 on the way. The end is
    // compared exactly, since a small error left in the scale would stay.
    wait(0.15);
    EXPECT_GT(node->scaleX(), 1);
    wait(0.05);
    EXPECT_EQ(node->scaleX(), 1);
}

TEST_F(Actions, ShowTheRightStateHalfWay) {
    const auto halfWay = [&](const Ref<Action>& action) {
        // Replaces the fixture's node, so that the lines after the last call still reach the
        // blinking one.
        node = scene->addChild(square(10, {0, 0}));
        node->setRotation(350);
        node->run(action);
        wait(0.5);
        return node;
    };
    // The shorter way from 350 to 10 leads up through 360. A turn by -400 keeps its full length
    // instead: 350 - 200 = 150.
    EXPECT_NEAR(halfWay(rotateTo(1, 10))->rotation(), 360, 0.01);
    EXPECT_NEAR(halfWay(rotateBy(1, -400))->rotation(), 150, 0.01);
    EXPECT_NEAR(halfWay(fadeOut(1))->opacity(), 128, 1);
    EXPECT_THAT(halfWay(jumpBy(1, {10, 0}, 25, 1))->position(), IsAbout(Vec2{5, 25}));
    EXPECT_THAT(halfWay(easeSineIn(moveTo(1, {100, 0})))->position(), IsAbout(Vec2{29.289f, 0}));
    EXPECT_THAT(halfWay(easeSineOut(moveTo(1, {100, 0})))->position(), IsAbout(Vec2{70.711f, 0}));
    // The shorter move is over, so the centre is at (8, 8), and the scale is 2. The point lies 1
    // right of the centre; doubled and turned by 350 degrees clockwise, that becomes (1.97,
    // 0.347).
    EXPECT_THAT(halfWay(spawn(moveTo(0.25f, {8, 8}), scaleTo(1, 3)))->toParent().apply(Vec2{6, 5}),
                IsAbout(Vec2{9.97f, 8.347f}));
    // The single blink of 1.2 s is in its dark half here, and stopping it must not leave the node
    // hidden.
    EXPECT_FALSE(halfWay(blink(1.2f, 1))->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, ARepeatCarriesLeftOverTimeIntoItsNextRound) {
    int rounds = 0;
    // A round lasts one and a half frames. With the remainder carried over, 10 s hold 400 rounds;
    // if each waited for a fresh frame, there would be 300.
    node->run(forever(sequence(delay(0.025f), call([&] { ++rounds; }))));
    int limited = 0;
    node->run(repeat(call([&] { ++limited; }), 3));
    int timeless = 0;
    // An endless repeat of something that takes no time must run once a frame, or the frame would
    // never end.
    node->run(forever(call([&] { ++timeless; })));
    wait(10);
    EXPECT_EQ(rounds, 400);
    EXPECT_EQ(limited, 3);
    EXPECT_EQ(timeless, 600);
}

// Each case follows its node frame by frame against the value that its timing gives.
TEST_F(Actions, FollowTheirTimingFrameByFrame) {
    // The tiny addition carries a time that rounding left just short of a period's end into the
    // next period, instead of reading it as a nearly full one.
    const auto into = [](double elapsed, double period) { return std::fmod(elapsed + 1e-6, period); };
    struct Case {
        const char* name;
        Ref<Action> action;
        float (*read)(const Node&);
        std::function<double(double elapsed)> expected;
    };
    const auto scale = [](const Node& node) { return node.scaleX(); };
    const auto x = [](const Node& node) { return node.position().x; };
    const auto y = [](const Node& node) { return node.position().y; };
    const Case cases[] = {
        {"pulse", forever(sequence(scaleTo(0.5f, 2), scaleTo(0.25f, 1))), scale,
         [&](double t) {
             const double p = into(t, 0.75);
             return p < 0.5 ? 1 + p / 0.5 : 2 - (p - 0.5) / 0.25;
         }},
        {"three steps and a rest", repeat(sequence(moveBy(0.3f, {10, 0}), delay(0.2f)), 3), x,
         [&](double t) {
             // At 0.7 s one round is done and 0.2 of the 0.3 s of moving have passed: 10 + 6.67.
             // After three rounds it rests at 30.
             const double rounds = std::min(std::floor((t + 1e-6) / 0.5), 3.0);
             return 10 * rounds + (rounds < 3 ? 10 * std::min(into(t, 0.5) / 0.3, 1.0) : 0);
         }},
        {"eased steps", forever(easeSineOut(moveBy(0.5f, {0, 10}))), y,
         [&](double t) {
             // Each round starts where the last one ended: at 0.75 s this is 10 + 10 * sin(45°) =
             // 17.07.
             return 10 * std::floor((t + 1e-6) / 0.5) + 10 * std::sin(into(t, 0.5) / 0.5 * std::numbers::pi / 2);
         }},
        {"together", spawn(moveTo(1, {60, 0}), scaleTo(0.5f, 3)), scale,
         [](double t) { return 1 + 2 * std::min(t / 0.5, 1.0); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Sprite* moving = scene->addChild(square(10, {0, 0}));
        moving->run(each.action);
        for (int frame = 1; frame <= 120; ++frame) {
            nextFrame();
            ASSERT_NEAR(each.read(*moving), each.expected(frame / 60.0), 1e-3) << "frame " << frame;
        }
    }
}

TEST_F(Actions, ARepeatedFillStartsOver) {
    writePicture("bar.png", {10, 10, kRed});
    BarMeter* meter = scene->addChild(make<BarMeter>("bar.png"));
    meter->run(forever(fillTo(1, 100)));
    // Two rounds and a quarter. A round that started from the 100 left by the one before would
    // show 100, not 25.
    wait(2.25);
    EXPECT_NEAR(meter->percentage(), 25, 0.01);
}

TEST_F(Actions, AFrameResizesASpriteButASwapDoesNot) {
    writePicture("small.png", {4, 4, kRed});
    writePicture("large.png", {20, 30, kRed});
    node->setTexture("large.png");
    EXPECT_EQ(node->size(), (Size{10, 10}));
    node->run(animate({"small.png", "large.png"}, 0.5f));
    wait(0.4);
    EXPECT_EQ(node->picture(), "small.png");
    wait(2);
    EXPECT_EQ(node->size(), (Size{20, 30}));
}

TEST_F(Actions, ACallbackMayStopOrRemoveItsOwnCaller) {
    std::string order;
    node->run(forever(sequence(call([&] {
                                   // Stops the very sequence that is calling, and the "beside"
                                   // action before its first turn. The action added afterwards is
                                   // not caught by the stop, so "new " is the whole result.
                                   node->stopAllActions();
                                   node->run(call([&] { order += "new "; }));
                               }),
                               call([&] { order += "stopped "; }))));
    node->run(call([&] { order += "beside "; }));

    Node* parent = scene->addChild(make<Node>());
    parent->addChild(make<Node>())
        ->run(sequence(call([&] {
                           parent->removeFromParent();
                           // Writes to the parent after it has left the scene, so it has to live
                           // until the callback returns.
                           parent->setTag(1);
                       }),
                       call([&] { order += "removed "; })));
    wait(1);
    EXPECT_EQ(order, "new ");
    EXPECT_THAT(scene->children(), SizeIs(1));
}

TEST_F(Actions, CanBeFoundAndStoppedByTag) {
    node->run(tagged(7, delay(5)));
    node->run(delay(5));
    EXPECT_TRUE(node->isRunningActionTagged(7));
    node->stopActionsTagged(7);
    EXPECT_FALSE(node->isRunningActionTagged(7));
    EXPECT_EQ(node->actionCount(), 1);
}

struct Clock : Node {
    void tick() { ++ticks; }
    void tickAgainSoon() {
        ++ticks;
        after(0, &Clock::tickAgainSoon);
    }
    void vanish() { removeFromParent(); }
    int ticks = 0;
};

struct Timers : BareStage {
    // Keeps the clock alive once it has left the scene, so that its ticks can still be read.
    Ref<Clock> clock{scene->addChild(make<Clock>())};
};

TEST_F(Timers, APendingOneShotKeepsItsFirstDelay) {
    clock->after(1, &Clock::tick);
    wait(0.5);
    clock->after(5, &Clock::tick);
    // 30 and 29 frames make 59, one short of the second first asked for; the later request for 5 s
    // changes nothing.
    wait(29.0 / 60);
    EXPECT_EQ(clock->ticks, 0);
    nextFrame();
    EXPECT_EQ(clock->ticks, 1);
    wait(10);
    EXPECT_EQ(clock->ticks, 1);
}

TEST_F(Timers, AskingAgainChangesTheIntervalButNotTheRhythm) {
    clock->every(4, &Clock::tick);
    wait(3);
    clock->every(4, &Clock::tick);
    // Asking again at 3 s does not restart the count, so the first tick comes at 4 s. With the
    // shorter interval three more follow, at 5, 6 and 7 s.
    wait(1);
    EXPECT_EQ(clock->ticks, 1);
    clock->every(1, &Clock::tick);
    wait(3);
    clock->cancel(&Clock::tick);
    wait(3);
    EXPECT_EQ(clock->ticks, 4);
}

TEST_F(Timers, AOneShotMayAskForItselfAgainButFiresOnALaterFrame) {
    clock->after(0, &Clock::tickAgainSoon);
    EXPECT_EQ(clock->ticks, 0);
    wait(1);
    EXPECT_EQ(clock->ticks, 60);
}

TEST_F(Timers, StandStillInAPauseAndDieWithTheirNode) {
    clock->after(1, &Clock::vanish);
    clock->everyFrame(&Clock::tick);
    stage().pause();
    wait(5);
    stage().resume();
    wait(5);
    // The paused time does not count. In the 60th frame vanish, asked for first, takes the node
    // away before its tick.
    EXPECT_EQ(clock->ticks, 59);
}

}  // namespace
}  // namespace stagekit
