/*
 * Checks where nodes lie, in which order they draw, who owns them, and how one scene gives way to
 * another. Scene changes and calls from other threads are requests that take effect in a later
 * frame, so a test asks, lets a frame or more pass and then looks. Reference counts show whether
 * the stage has let go of a scene: a count of 1 is the test's own.
 */
#include <thread>

#include "stagekit/BareStage.h"

namespace stagekit {
namespace {

using namespace testing;

using Space = BareStage;

TEST_F(Space, RotationIsClockwiseAndALayerScalesAboutItsCentre) {
    Layer* layer = scene->addChild(make<Layer>());
    layer->setScaleY(0.5f);
    // Height 100 is 50 above the layer's centre; at half scale that is 100 of the layer's own
    // units, hence 150.
    EXPECT_THAT(layer->fromWindow({20, 100}), IsAbout(Vec2{20, 150}));

    Sprite* hand = layer->addChild(square(10, {50, 50}));
    hand->setAnchor({0.5f, 0});
    hand->setRotation(90);
    // The sprite turns about the middle of its lower edge, at (50, 50), so its top, 10 away,
    // swings to the right.
    EXPECT_THAT(hand->toParent().apply(Vec2{5, 10}), IsAbout(Vec2{60, 50}));
    EXPECT_THAT(hand->box().centre(), IsAbout(Vec2{55, 50}));
}

TEST_F(Space, BoxesIncludeTheirEdgesAndNeverHitAtScaleZero) {
    Sprite* sprite = scene->addChild(square(10, {50, 50}));
    sprite->hide();
    EXPECT_TRUE(sprite->box().contains({55, 45}));
    EXPECT_FALSE(sprite->box().contains({55.01f, 45}));
    EXPECT_TRUE(sprite->box().intersects({55, 55, 1, 1}));
    sprite->setScale(0);
    // At scale zero the box shrinks to the point (50, 50), and even that point must not count as a
    // hit.
    EXPECT_FALSE(sprite->box().contains({50, 50}));
    EXPECT_FALSE(sprite->box().intersects({0, 0, 100, 100}));
}

TEST_F(Space, ChildrenDrawByZThenByArrival) {
    Node* parent = scene->addChild(make<Node>(), 0, 0);
    Node* reordered = parent->addChild(make<Node>(), 5, 1);
    parent->addChild(make<Node>(), 5, 2);
    parent->addChild(make<Node>(), -1, 3);
    parent->addChild(make<Node>(), 0, 4);
    // Setting the z it already has still counts as a new arrival, so 1 now follows 2. The parent,
    // tag 0, draws after its negative children and before the others.
    reordered->setZOrder(5);

    std::vector<int> order;
    parent->visitInDrawingOrder([&](Node& node) { order.push_back(node.tag()); });
    EXPECT_THAT(order, ElementsAre(3, 0, 4, 2, 1));
}

TEST_F(Space, AChildSurvivesTheMoveFromItsOnlyOwnerToAnother) {
    Node* from = scene->addChild(make<Node>());
    Node* to = scene->addChild(make<Node>());
    from->addChild(make<Node>(), 0, 1);
    from->addChild(make<Node>(), 0, 2);
    // The child comes straight out of the old parent's list, so the new parent must hold it before
    // that list lets go.
    EXPECT_EQ(to->addChild(from->children().front())->tag(), 1);
    EXPECT_TRUE(to->childWithTag(1) && from->childWithTag(2) && !to->childWithTag(2));
}

using Scenes = BareStage;

TEST_F(Scenes, ChangeBetweenFramesAndStartTheirActionsOnlyThen) {
    const auto next = make<Scene>();
    next->run(moveTo(1, {60, 0}));
    wait(1);
    scene->run(call([&] {
        stage().replaceScene(make<Scene>());
        stage().replaceScene(next);
        // Null is ignored, so the request before it stands.
        stage().replaceScene(nullptr);
        EXPECT_EQ(stage().runningScene(), scene.get());
    }));
    nextFrame();
    EXPECT_EQ(stage().runningScene(), next.get());
    EXPECT_EQ(scene->referenceCount(), 1);
    wait(0.5);
    EXPECT_THAT(next->position(), IsAbout(Vec2{30, 0}));
}

TEST_F(Scenes, TheRoundFadeClosesOnTheOldAndOpensOnTheNewWhileBothRun) {
    scene->addChild(square(100, {50, 50}, kRed));
    scene->run(forever(delay(1)));
    const auto next = make<Scene>();
    Sprite* green = next->addChild(square(100, {50, 50}, kGreen));
    green->run(delay(0.9f));
    stage().roundFadeTo(next, 1);

    wait(0.25);
    EXPECT_EQ(drawnAt(50, 50), kRed);
    EXPECT_THAT(drawnAt(5, 5), AllOf(Ne(kRed), Ne(kGreen)));
    wait(0.5);
    EXPECT_EQ(drawnAt(50, 50), kGreen);
    EXPECT_THAT(drawnAt(5, 5), AllOf(Ne(kRed), Ne(kGreen)));
    EXPECT_TRUE(scene->isRunningAction());
    // The green sprite's delay of 0.9 s is over right at the fade's end, so the new scene must
    // have been running during it.
    wait(0.25);
    EXPECT_EQ(stage().runningScene(), next.get());
    EXPECT_FALSE(green->isRunningAction() || scene->isRunningAction());
}

TEST_F(Scenes, TheLastReplacementDuringAFadeWins) {
    const auto loser = make<Scene>();
    const auto winner = make<Scene>();
    stage().roundFadeTo(loser, 1);
    wait(0.2);
    stage().roundFadeTo(winner, 1);
    wait(1);
    EXPECT_EQ(stage().runningScene(), winner.get());
    EXPECT_TRUE(winner->isShowing());
    EXPECT_EQ(scene->referenceCount() + loser->referenceCount(), 2);
}

TEST_F(Scenes, ACallFromAnotherThreadWaitsForTheGamesThread) {
    std::thread::id ranOn;
    // Joining first proves that the call did not run on that thread: the id still names none.
    std::thread([&] { runOnGameThread([&] { ranOn = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(ranOn, std::thread::id());
    nextFrame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace stagekit
