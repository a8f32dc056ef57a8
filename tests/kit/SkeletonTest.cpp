/*
 * Loads small skeletons from property lists written on the spot, lets time pass, and compares
 * bones, slots, drawn pixels and log lines with values worked out by hand. Most tests share one
 * arm, whose Idle turns the shoulder and so swings the hand round it. Files are written before the
 * skeleton that reads them is created, and the log is cleared wherever only later lines count.
 */
#include "kit/PlistText.h"
#include "kit/SkeletonActions.h"
#include "kit/SkeletonHelpers.h"
#include "stagekit/BareStage.h"

namespace tovaline {
namespace {

using namespace testing;
using plist::array;
using plist::dict;

// Two keys with a straight line between them: ramp(2, 0, 180) gives 90 after one second.
plist::Value ramp(double seconds, double from, double to) {
    return array({dict({{"time", 0}, {"value", from}}), dict({{"time", seconds}, {"value", to}})});
}

// An animation with one timeline, which moves one property of one bone.
plist::Value moves(const char* bone, const char* property, const plist::Value& keys) {
    return array({dict({{"bone", bone}, {"property", property}, {"keys", keys}})});
}

/// An arm in the middle of the stage, with a red hand 20 to the right of its shoulder.
struct SkeletonKit : BareStage {
    // The hand's index follows the order of the bones in the file: the shoulder is 0.
    static constexpr std::size_t kHand = 1;

    SkeletonKit() {
        writePicture("red.png", Image(10, 10, kRed));
        folder.write("atlas", plist::file({{"palm", "red.png"}}));
        const auto bones = array(
            {dict({{"name", "shoulder"}}), dict({{"name", "hand"}, {"parent", "shoulder"}, {"x", 20}})});
        // The cuff has no attachment and draws nothing. It is there because its name contains the
        // other slot's name.
        const auto slots = array({dict({{"name", "glove"}, {"bone", "hand"}, {"attachment", "palm"}}),
                                  dict({{"name", "glove cuff"}, {"bone", "hand"}})});
        // The two names spell tap differently, so a search for it has to ignore case.
        const auto animations =
            dict({{"Idle", moves("shoulder", "rotation", ramp(2, 0, 180))},
                  {"Reach_TAP", moves("hand", "x", ramp(1, 20, 40))},
                  {"tap fade", array({dict({{"slot", "glove"}, {"keys", ramp(0.5, 1, 0)}})})}});
        folder.write("arm", plist::file({{"bones", bones}, {"slots", slots}, {"animations", animations}}));
        arm = createSkeletonAnimation(scene.get(), "arm", "atlas", 1, {50, 50}, 0);
    }

    // Measured from the skeleton's own origin, before its place and scale on the stage are
    // applied.
    Vec2 hand() const { return {arm->boneInSkeleton(kHand).x, arm->boneInSkeleton(kHand).y}; }

    Skeleton* arm = nullptr;
};

TEST_F(SkeletonKit, IdlesInALoopAndDrawsItsSlotsOnItsBones) {
    // The first arm has to go, or its red hand would be drawn as well.
    arm->removeFromParent();
    arm = createSkeletonAnimationWithData(scene.get(), SkeletonData::load("arm", "atlas"), 2, {50, 50}, 0);
    // Three seconds are one and a half rounds of Idle, so the shoulder stands at 90 degrees,
    // clockwise, and the hand hangs below it.
    wait(3);
    EXPECT_TRUE(CompareRunningAnimation(arm, "Idle"));
    EXPECT_FALSE(CompareRunningAnimation(arm, "Reach_TAP"));
    EXPECT_THAT(hand(), IsAbout(Vec2{0, -20}));
    // At scale 2 the hand is at {50, 50 - 40} and its picture covers 40 to 60 across. At scale 1
    // it would reach from 45 to 55 and miss 42.
    EXPECT_EQ(drawnAt(42, 10), kRed);
    EXPECT_EQ(drawnAt(90, 50), kBlack);
    HideSlot(arm, "glove");
    EXPECT_EQ(drawnAt(42, 10), kBlack);
}

TEST_F(SkeletonKit, QueuedAnimationsWaitForTheRoundToEndAndSetOnesStartAfresh) {
    scene->run(sequence(QvSetAnimation::create(arm, "Reach_TAP", true), delay(1.5f),
                        QvAddAnimation::create(arm, "tap fade", false)));
    wait(1.9);
    // Reach_TAP is 0.9 s into its second round: 20 + 0.9 * 20 = 38. The fade was queued at 1.5 s
    // but waits for the round to end at 2 s.
    EXPECT_NEAR(hand().x, 38, 0.5);
    EXPECT_EQ(arm->slotAlpha(0), 1);
    wait(0.7);
    // At 2.6 s the fade, which takes 0.5 s, is over. It does not move the hand, which stays where
    // the last round left it.
    EXPECT_THAT(hand(), IsAbout(Vec2{40, 0}));
    EXPECT_EQ(arm->slotAlpha(0), 0);
    EXPECT_EQ(arm->animationOn(1), nullptr);

    // Setting, unlike queuing, starts from the resting pose: the glove is visible again and the
    // hand is back at 20 from the shoulder, not at 40. Without a loop Idle stops at 180 degrees.
    arm->run(QvSetAnimation::create(arm, "Idle", false));
    wait(3);
    EXPECT_THAT(hand(), IsAbout(Vec2{-20, 0}));
    EXPECT_EQ(arm->slotAlpha(0), 1);
}

TEST_F(SkeletonKit, ASpriteFollowsItsBoneInTheWaysThatAreSwitchedOn) {
    QvSkeletonSprite* ring = QvSkeletonSprite::create("red.png", arm);
    ring->attachToBone("hand", {.position = {1, 2}, .rotation = 5, .scale = {0.5f, 0}});
    arm->setAnimation(0, "Idle", false);
    wait(1);
    // The hand is at {0, -20} and the offset {1, 2} is added without being turned along with the
    // bone.
    EXPECT_THAT(ring->position(), IsAbout(Vec2{1, -18}));
    // The scale is added too: 1 + 0.5 across and 1 + 0 upwards.
    EXPECT_THAT(ring->scale(), IsAbout(Vec2{1.5f, 1}));
    ring->followsRotation = false;
    wait(1);
    EXPECT_THAT(ring->position(), IsAbout(Vec2{-19, 2}));
    // The ring keeps the 90 + 5 degrees it had when the switch went off, although the bone has
    // turned on to 180.
    EXPECT_NEAR(ring->rotation(), 95, 0.01);
}

TEST_F(SkeletonKit, SlotsAndAnimationsAreFoundByName) {
    // Part of a name hides both slots, while ShowSlot takes the whole name and brings back the
    // glove alone.
    HideSlotSubStr(arm, "love");
    logged.clear();
    ShowSlot(arm, "glove");
    EXPECT_THAT((std::pair{arm->slotAlpha(0), arm->slotAlpha(1)}), Pair(1, 0));
    PrintAllAnimation(arm);
    PrintAllBonesPosition(arm);
    EXPECT_THAT(logged,
                ElementsAre("Slot glove", "Str glove", "show 0", "Idle,2.000000", "Reach_TAP,1.000000",
                            "tap fade,0.500000", "X:0.000000,Y:0.000000", "X:20.000000,Y:0.000000"));
    EXPECT_EQ(GetAnimationDuration(arm, "tap fade"), 0.5f);
    EXPECT_EQ(GetAnimationDuration(arm, "Dance"), 0);

    std::map<std::string, int> picked;
    // Enough draws that both names can be expected to turn up. Each draw leaves the animation's
    // index in userData; Idle, at 0, must not be picked.
    for (int draw = 0; draw < 30; ++draw) {
        const std::string name = GetRandomTapAnimation(arm);
        picked[name] = std::any_cast<int>(arm->userData);
    }
    EXPECT_THAT(picked, ElementsAre(Pair("Reach_TAP", 1), Pair("tap fade", 2)));
}

TEST_F(SkeletonKit, ABrokenFileCostsOneLineAndGivesAnEmptySkeleton) {
    // A sound bone in nearly every file, so that an empty skeleton means the file was refused as a
    // whole and not that it had nothing in it.
    const auto oneBone = array({dict({{"name", "a"}})});
    const auto animated = [&](const plist::Value& timelines) {
        return plist::file({{"bones", oneBone}, {"animations", dict({{"tap", timelines}})}});
    };
    const auto withSlot = [&](plist::Entries slot) {
        return plist::file({{"bones", oneBone}, {"slots", array({dict(slot)})}});
    };
    const std::map<std::string, std::string> broken{
        {"garbled", "<plist><dict"},
        {"cycle", plist::file({{"bones", array({dict({{"name", "a"}, {"parent", "b"}}),
                                                dict({{"name", "b"}, {"parent", "a"}})})}})},
        {"loose slot", withSlot({{"bone", "b"}})},
        {"unknown attachment", withSlot({{"bone", "a"}, {"attachment", "foot"}})},
        {"unknown property", animated(moves("a", "colour", ramp(1, 0, 1)))},
        {"no keys", animated(moves("a", "x", array({})))},
        {"keys out of order", animated(moves("a", "x", ramp(-1, 0, 1)))},
    };
    for (const auto& [name, content] : broken) {
        folder.write(name, content);
        logged.clear();
        Skeleton* skeleton = createSkeletonAnimation(scene.get(), name, "atlas", 1, {}, 0);
        EXPECT_THAT(logged, ElementsAre(HasSubstr(name)));
        EXPECT_THAT(skeleton->data().bones, IsEmpty()) << name;
        // Several of these files do have an animation called tap, but none of it may survive the
        // refusal.
        EXPECT_EQ(GetRandomTapAnimation(skeleton), "NOTFOUND");
    }
}

TEST_F(SkeletonKit, UnknownNamesAndAnimationsWithoutLengthDoNoHarm) {
    // Idle without timelines lasts 0 s, and looping it must neither hang nor end it.
    folder.write("still", plist::file({{"animations", dict({{"Idle", array({})}})}}));
    Skeleton* still =
        createSkeletonAnimationWithData(scene.get(), SkeletonData::load("still", "atlas"), 1, {}, 0);
    // An unknown name is logged and leaves the running animation in place.
    still->setAnimation(0, "Dance", true);
    QvSkeletonSprite::create("red.png", still)->attachToBone("tail");
    wait(1);
    EXPECT_TRUE(CompareRunningAnimation(still, "Idle"));
    EXPECT_THAT(logged, ElementsAre(HasSubstr("Dance"), HasSubstr("tail")));
}

}  // namespace
}  // namespace tovaline
