/*
 * Checks what each salon tool does to the strands: foam, water, drying, combing, cutting,
 * regrowing, curling and dyeing. A test picks a tool with `take`, puts the finger down with
 * `touch`, and reads rotation, scale, picture or colour from the nodes in `hair`. The finger has
 * to be lifted before the next `take`. Effects carry over from one tool to the next, so the order
 * of the steps within a test matters.
 */
#include "salon/SalonFixture.h"

namespace tovaline::salon {
namespace {

constexpr const char* kBubble = "HV_ShampooBubble.png";
constexpr const char* kDrop = "HV_sprywater.png";
// The water lands away from the finger, so a test that wants to wet a point adds this offset: to
// hit (200, 500) the finger goes to (320, 489).
constexpr Vec2 kFingerFromSplash{120, -11};

// An exact comparison works because wetting sets the rotation to 180 itself. The dryer can also
// turn a strand to 180, so this holds only where the dryer has not been used, and it turns false
// as soon as drying moves the strand.
bool isWet(const Node* strand) {
    return strand->rotation() == 180;
}

TEST_F(Salon, ShampooFoamsOnFrontHairOnlyAndTagsAreNeverReused) {
    touch(kFringe);
    // The finger visits four points here, counting the fringe, and two of them leave foam.
    player.move({384, 470}).move({640, 650}).move(kLeftBunch).lift().wait(1s);
    EXPECT_THAT(player.findAll(kBubble), ElementsAre(Property(&Node::tag, 5000), Property(&Node::tag, 5001)));
    EXPECT_EQ(player.find(kBubble).position(), kFringe + (Vec2{-5, 10}));

    // The towel removes bubble 5000 from the fringe. Foaming the same place again has to give
    // 5002, not the freed number.
    take(player, kTowel);
    touch(kFringe);
    take(player.lift(), kShampoo);
    touch(kFringe);
    EXPECT_THAT(player.findAll(kBubble), ElementsAre(Property(&Node::tag, 5001), Property(&Node::tag, 5002)));
    turnTo(player.lift(), kCarePage);
    EXPECT_EQ(count(kBubble), 0);
}

TEST_F(Salon, TheShowerRinsesAndWetsWhereItsWaterLands) {
    touch(kLeftBunch);
    take(player.lift().wait(1s), kShower);
    touch(kLeftBunch + kFingerFromSplash);
    EXPECT_EQ(count(kBubble), 0);
    EXPECT_FALSE(player.sees("HV_Panel_Shower.png"));
    // Wetting turns the strands to hang from their roots, so none of them covers this point any
    // more.
    EXPECT_THAT(hairUnder(kLeftBunch), IsEmpty());
    EXPECT_FALSE(std::ranges::any_of(hairUnder({660, 620}), isWet));
    const std::size_t drops = count(kDrop);
    // About one wet strand in three sheds a drop: 90 wet strands would allow 18 to 42 drops.
    // Dividing by 3.0 keeps the fraction.
    EXPECT_NEAR(drops, countHair(isWet) / 3.0, 12);

    touch(kLeftBunch + kFingerFromSplash);
    EXPECT_EQ(count(kDrop), drops) << "wet hair sheds no more drops";
    EXPECT_TRUE(player.lift().sees("HV_Panel_Shower.png"));
}

TEST_F(Salon, WetHairStartsToDryAtTheNextPickAndTheTowelTakesItsDrops) {
    take(player, kShower);
    sweepHair(player);
    ASSERT_EQ(countHair(isWet), hair.size());
    // Picking the next tool starts the drying. After 5.1 s a front strand has turned by 1 one way
    // and a back strand by 1 the other.
    take(player, kTowel);
    player.wait(5.1s);
    EXPECT_FLOAT_EQ(hair.front()->rotation(), 181);
    EXPECT_FLOAT_EQ(hair.back()->rotation(), 179);
    // Without plenty of drops beforehand, the zero after the sweep would prove nothing.
    ASSERT_GT(count(kDrop), 50);
    sweepHair(player);
    EXPECT_EQ(count(kDrop), 0);
}

TEST_F(Salon, TheDryerBlowsAllHairAwayFromTheFingerAndFluttersIt) {
    take(player, kDryer);
    const Vec2 root = hair[1]->position();
    touch(root + Vec2{200, 0});
    EXPECT_FLOAT_EQ(hair[1]->rotation(), 270);
    // The start's rule for z-order, now measured from the finger: 1800 less the distance of 200.
    EXPECT_EQ(hair[1]->zOrder(), 1600);
    player.move(root + Vec2{0, 100});
    EXPECT_FLOAT_EQ(hair[1]->rotation(), 180);
    EXPECT_FLOAT_EQ(player.find("drier.plist").rotation(), 270);
    EXPECT_EQ(hair.back()->zOrder(), 0);

    // Fluttering swaps a strand's picture for the second one of its style. Lifting the finger has
    // to end that action on every strand.
    EXPECT_GT(player.wait(0.3s).shown("HV_Curl_Hair_2.png").size(), 0);
    player.lift();
    EXPECT_THAT(hair, Each(Property(&Node::actionCount, 0)));
}

TEST_F(Salon, TheCombLaysHairAlongTheDragButTheFirstStrandRemembersTheDryer) {
    // Rotations are saved before the dryer changes them, so that the turn it gave the first combed
    // strand can be worked out below.
    std::map<const Node*, float> beforeDryer;
    for (const Node* strand : hair) beforeDryer[strand] = strand->rotation();
    take(player, kDryer);
    touch({384, 900});
    take(player.lift(), kComb);
    const std::vector<Node*> combed = hairUnder(kFringe);
    // `at` throws if no hair lies under the fringe, which covers the unchecked `combed[0]` uses
    // that follow.
    const float blownBy = combed.at(0)->rotation() - beforeDryer[combed[0]];

    // A drag of (-50, 0) lays hair at 90. The first strand ends at 90 plus what the dryer had
    // turned it: blown by 30, it would end at 120.
    touch(kFringe, kFringe - Vec2{50, 0});
    EXPECT_NEAR(combed[0]->rotation(), 90 + blownBy, 0.01);
    EXPECT_THAT(std::vector(combed.begin() + 1, combed.end()),
                AllOf(Not(IsEmpty()), Each(Property(&Node::rotation, FloatNear(90, 0.01f)))));
}

TEST_F(Salon, TheScissorsCutAtTheFingerAndThePiecesFallAway) {
    take(player, kScissor);
    const std::size_t curls = count("HV_Curl_Hair_1.png");
    Node& curl = *hair.back();
    touch(curl.position() + Vec2{99.9f, 0});
    // The distance from root to finger is cut to whole units, so 99.9 counts as 99.
    EXPECT_FLOAT_EQ(curl.scaleY(), 99 / curl.size().height);
    EXPECT_GT(count("HV_Curl_Hair_1.png"), curls);

    // The cut at 30 takes effect and the one at 10 does not, so the length stays at 30.
    player.move(curl.position() + Vec2{30, 0}).move(curl.position() + Vec2{10, 0});
    EXPECT_FLOAT_EQ(curl.scaleY(), 30 / curl.size().height) << "short hair is left alone";
    player.lift().wait(0.6s);
    EXPECT_EQ(count("HV_Curl_Hair_1.png"), curls);
}

TEST_F(Salon, AStubIgnoresTheStylingToolsAndGrowsBackAsItWas) {
    Node& strand = *hair[13];  // short from the start
    const Vec2 onIt = strand.position() - Vec2{0, 4};
    const auto use = [this](SalonTool tool, Vec2 point) {
        take(player, tool);
        touch(point);
        player.lift();
    };
    // The trimmer shrinks the strand in both directions, and the tools in the loop below must then
    // leave it alone.
    use(kTrimmer, onIt);
    EXPECT_EQ(strand.scale(), (Vec2{0.04f, 0.04f}));
    const float rotation = strand.rotation();
    for (const SalonTool tool : {kCurler, kColour, kComb, kDryer}) use(tool, onIt);
    use(kRazor, onIt + Vec2{40, 0});
    EXPECT_FALSE(strand.isVisible());

    use(kHairOil, onIt + Vec2{10, 0});
    // One touch of oil brings the width back to 1 and adds 0.1 to the length, from 0.04 to 0.14.
    // Rotation, picture and colour show that the tools in between left no trace.
    EXPECT_THAT(std::tuple(strand.isVisible(), strand.scaleX(), strand.scaleY(), strand.rotation()),
                FieldsAre(true, 1, FloatEq(0.14f), rotation));
    EXPECT_EQ(strand.picture(), "HV_Straight_Hair_1.png");
    EXPECT_EQ(strand.color(), (Color{64, 64, 64}));
}

TEST_F(Salon, TheRazorCanShaveHerBaldAndTheOilStopsAtFullLength) {
    take(player, kRazor);
    sweepHair(player);
    // What was cut close to the root is a sliver, and needs a careful aim.
    for (const Node* strand : hair) touch(strand->toWindow().apply(strand->size().at({0.5f, 0.15f})));
    for (const Node* strand : hair) touch(strand->toWindow().apply(strand->size().centre()));
    player.lift();
    EXPECT_EQ(countHair(&Node::isVisible), 0);
    regrowHair(player);
    // Oil adds length in steps, so a strand may overshoot 1 by up to one step of 0.1.
    EXPECT_THAT(
        hair, Each(AllOf(Property(&Node::isVisible, true), Property(&Node::scaleY, AllOf(Ge(1), Le(1.1f))))));
}

TEST_F(Salon, IronsAndBottlesChangeOnlyTheHairUnderTheFinger) {
    const std::vector<Node*> touched = hairUnder(kLeftBunch);
    ASSERT_THAT(touched, Not(IsEmpty()));
    // The soft curler comes last because the dryer check at the end counts soft curls.
    for (const auto& [iron, picture] : {std::pair{kStraightener, "HV_Straight_Hair_1.png"},
                                        {kCurler, "HV_Curl_Hair_1.png"},
                                        {kSoftCurler, "HV_Soft_Curl_Hair_1.png"}}) {
        take(player, iron);
        touch(kLeftBunch);
        player.lift();
        EXPECT_THAT(touched, Each(Property(&Node::picture, picture)));
    }
    for (const Bottle& bottle : kBottles) {
        take(player, bottle);
        touch(kLeftBunch);
        player.lift();
        // Equal counts catch both a touched strand that was missed and a strand elsewhere that was
        // dyed.
        EXPECT_EQ(countHair([&](const Node* strand) { return strand->color() == bottle.dye; }),
                  touched.size());
    }
    take(player, kDryer);
    player.press(kBareWall).hold(0.5s).lift();
    // A strand may stop fluttering on either picture, so both are added. The sum shows that the
    // blown hair kept its style.
    EXPECT_EQ(count("HV_Soft_Curl_Hair_1.png") + count("HV_Soft_Curl_Hair_2.png"), touched.size());
}

}  // namespace
}  // namespace tovaline::salon
