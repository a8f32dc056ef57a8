/*
 * Plays the hair salon through touches, waits and keys, and checks the scene as a whole: its
 * opening, the hair at rest, the hint, the face, a full visit, and scenes built from other
 * position files. The `Salon` tests begin inside the salon with the shampoo in hand and the
 * strands in `hair`, front before back, so an index below `kFrontCount` is a front strand. The
 * `SalonPositions` tests start their own game: `launch` has to run before `player` is used,
 * because the optional is empty until then.
 */
#include <map>

#include "kit/Globals.h"
#include "salon/HairSalonViewConfig.h"
#include "salon/SalonFixture.h"
#include "salon/StartingStyle.h"

namespace tovaline::salon {
namespace {

TEST(SalonOpening, SheGreetsThePlayerBeforeAnyInputCounts) {
    Player player;
    player.arriveAt(Place::Levels);
    // A value of 3 makes a reset visible: entering the salon has to zero the first two globals and
    // leave `dress_Flag` as it was.
    HairFlag = earing_falg = dress_Flag = 3;
    player.arriveAt(Place::Salon);
    EXPECT_THAT((std::array{HairFlag, earing_falg, dress_Flag}), ElementsAre(0, 0, 3));
    EXPECT_THAT(player.hostCalls(), IsSupersetOf({"multitouchoff", "mainScreenFalse"}));

    EXPECT_THAT(player.forget().wait(1.4s).heard(), IsEmpty());
    EXPECT_THAT(player.wait(0.2s).heard(), ElementsAre("I NEED TO TAKE UP THE HAIR TREATMENT.mp3"));
    // About 5.3 s after arrival the key and the tap are still swallowed, since the screen is
    // unchanged 0.3 s later. The next key, at about 5.6 s, leads back to the levels.
    player.wait(3.7s).key().tap("Setting_2_11.png").wait(0.3s);
    EXPECT_EQ(player.screen(), "HairSalon");
    EXPECT_EQ(player.key().wait(1.2s).screen(), "LevelScreen");
}

TEST(SalonRoots, AreNudgedToMeetTheSquashedScalp) {
    // Pairs sit on both sides of steps in the correction: a front root at y 660 stays, one at
    // 660.5 drops by 54 to 606.5, and one at 900 drops by 72 to 828. Halves are exact in a float,
    // so they can be compared with `EXPECT_EQ`.
    const std::map<float, float> front{{660, 660},     {660.5, 606.5}, {804.5, 748.5}, {814, 760},
                                       {814.5, 755.5}, {824, 770},     {824.5, 755.5}, {834, 770},
                                       {834.5, 765.5}, {900, 828}};
    // Back roots have other limits: 449.5 rises by 35, 450 and 660 stay, 720 drops by 50 and 720.5
    // by 67.
    const std::map<float, float> back{{449.5, 484.5}, {450, 450}, {660, 660},
                                      {660.5, 610.5}, {720, 670}, {720.5, 653.5}};
    for (const auto& [from, to] : front) EXPECT_EQ(nudgedRoot(kFront, {580, from}), (Vec2{580, to})) << from;
    for (const auto& [from, to] : back) EXPECT_EQ(nudgedRoot(kBack, {600, from}), (Vec2{600, to})) << from;
    // x has a step too: 580 is unchanged in the loops above, while 580.5 moves by -7.
    EXPECT_EQ(nudgedRoot(kFront, {580.5, 0}).x, 573.5);
}

TEST_F(Salon, SheArrivesWithDryDarkHairInTheStartingStyle) {
    // The loop indexes the two style tables by strand number, so a wrong count has to stop the
    // test before it reads past their ends.
    ASSERT_EQ(hair.size(), kFrontCount + kBackCount);
    for (std::size_t i = 0; i < hair.size(); ++i) {
        const bool isFront = i < kFrontCount;
        const StartingPose& pose = isFront ? kFrontStartingStyle[i] : kBackStartingStyle[i - kFrontCount];
        // A front strand lies higher the nearer its root is to (283, 1003), and the cast drops the
        // fraction: a distance of 100.5 gives 1699. Back strands share 0.
        const int z = isFront ? static_cast<int>(1800 - distance(hair[i]->position(), {283, 1003})) : 0;
        // A rotation of exactly 180 is how the tool tests recognise wet hair, so no starting pose
        // may use it.
        ASSERT_THAT(std::tuple(hair[i]->rotation(), hair[i]->scaleY(), hair[i]->picture(), hair[i]->zOrder()),
                    FieldsAre(AllOf(pose.rotation, Ne(180)), FloatEq(pose.length), pictureOf(pose.style), z))
            << i;
        ASSERT_EQ(hair[i]->color(), (Color{64, 64, 64}));
    }
}

TEST_F(Salon, TheStartingHairCoversHerScalpAndLeavesHerEyesClear) {
    const Image shot = player.wait(3s).screenshot();
    // Samples every second unit of a band across the scalp, 23 rows of 95 points. One gap between
    // strands shows up as a red value of 80 or more.
    for (float y = 704; y < 750; y += 2) {
        for (float x = 290; x < 480; x += 2)
            ASSERT_LT(Player::pixelAt(shot, {x, y}).red, 80) << x << ", " << y;
    }
    // Back hair has z-order 0, so strands behind the eyes are allowed, and so is no hair there at
    // all.
    for (const Vec2 eye : {Vec2{298, 586}, Vec2{468, 586}})
        EXPECT_THAT(hairUnder(eye), Each(Property(&Node::zOrder, 0)));
}

TEST_F(Salon, AWholeVisitEndsInDyedCurlsAndSilence) {
    playWholeSalon(player);
    // The walkthrough uses the curler after the other irons and the first bottle last, which fixes
    // the picture and the colour expected here.
    EXPECT_THAT(hair,
                Each(AllOf(Property(&Node::picture, "HV_Curl_Hair_1.png"), Property(&Node::scaleY, Ge(1)),
                           Property(&Node::color, kBottles.front().dye), Property(&Node::isVisible, true))));
    EXPECT_THAT(player.playingLoops(), IsEmpty());
    EXPECT_THAT(player.names(Event::Missing), IsEmpty());
}

TEST_F(Salon, TheWorstFrameHasAllHerHairFlutteringAtFullLength) {
    bringSalonToWorstFrame(player);
    // The single action is the flutter. It stops when the finger lifts, so the helper has to
    // return with the finger still down.
    EXPECT_THAT(hair, Each(AllOf(Property(&Node::scaleY, Ge(1)), Property(&Node::actionCount, 1))));
}

TEST_F(Salon, TheHintRunsUntilTheToolIsUsedAndAgainAfterAPick) {
    // Counts the bursts added during 12 s. The subtraction is unsigned, so it relies on the count
    // not falling meanwhile.
    const auto burstsInTwoPeriods = [this] {
        const std::size_t before = count("TapPartical.plist");
        player.wait(12s);
        return count("TapPartical.plist") - before;
    };
    EXPECT_EQ(player.find("TapPartical.plist").position(), (Vec2{152, 549}));
    EXPECT_EQ(burstsInTwoPeriods(), 4);
    // `touch` leaves the finger down, hence the lift before the next 12 s are counted.
    touch(kFringe);
    player.lift();
    EXPECT_EQ(burstsInTwoPeriods(), 0);
    take(player, kTowel);
    EXPECT_EQ(burstsInTwoPeriods(), 4);
}

TEST_F(Salon, HerFaceAnswersTheToolUntilItIsPutDown) {
    const std::map<SalonTool, const char*> faces{{kShampoo, "HV_Character_EyeAnimation1.png"},
                                                 {kDryer, "HV_Character_EyeAnimation1.png"},
                                                 {kHairOil, "HV_Lips_Happy.png"},
                                                 {kRazor, "HV_Eyebrow_Sad.png"}};
    for (const auto& [tool, face] : faces) {
        take(player, tool);
        // Pressing on the bare wall first starts the tool away from the hair, and the rub then
        // brings it to the fringe. The face is checked with the finger still down, then again 1.1
        // s after the lift.
        player.press(kBareWall).rub(kFringe, 200);
        EXPECT_TRUE(player.sees(face)) << tool;
        EXPECT_FALSE(player.lift().wait(1.1s).sees(face)) << tool;
        EXPECT_TRUE(player.sees("HV_Character_eyelash.png")) << tool;
    }
}

/// The game with a position file of the test's own, or with none.
class SalonPositions : public Test {
protected:
    // Builds an asset directory of links to the real assets, leaving out the position file, and
    // starts the game on it. With `nullopt` the file is absent; an empty string would instead give
    // a file with an empty dictionary.
    Player& launch(const std::optional<std::string>& entries) {
        for (const auto& asset : std::filesystem::directory_iterator(TOVALINE_SOURCE_ASSETS)) {
            const auto name = asset.path().filename();
            if (name != kFile) std::filesystem::create_symlink(asset, assets.path() / name);
        }
        if (entries) assets.write(kFile, "<plist><dict>" + *entries + "</dict></plist>");
        return player.emplace(PlayerOptions{.assets = assets.path()});
    }

    static std::string dictionary(const std::string& key, const std::string& entries) {
        return "<key>" + key + "</key><dict>" + entries + "</dict>";
    }
    // Numbers the rows from 0 and gives each the same value: two rows of `<real>300</real>` become
    // keys 0 and 1, both 300, inside a dictionary named `key`.
    static std::string column(const std::string& key, int rows, const std::string& value) {
        std::string entries;
        for (int row = 0; row < rows; ++row) entries += "<key>" + std::to_string(row) + "</key>" + value;
        return dictionary(key, entries);
    }

    static constexpr const char* kFile = "HairSalonConfig.plist";
    // Declared before `player`, so it is destroyed after it and the assets outlive the game that
    // reads them.
    ScratchDirectory assets;
    std::optional<Player> player;
};

TEST_F(SalonPositions, WithoutTheFileSheIsBaldAndEveryToolIsHarmless) {
    EXPECT_THAT(launch(std::nullopt).logged(), Contains(HasSubstr(kFile)).Times(1));
    playWholeSalon(player->open(Place::Salon));
    EXPECT_THAT(strands(*player), IsEmpty());
}

TEST_F(SalonPositions, GapsReadAsZeroAndASideHoldsThreeHundredStrands) {
    // The front side has one x and nine y entries that are dictionaries, not numbers. It yields
    // one strand at (300, 0), so the x column sets the count and an unusable y reads as zero.
    launch(dictionary("Character_Lips", "<key>PosX</key><string>12.5</string>") +
           dictionary("FrontHair", column("PosX", 1, "<real>300</real>") + column("PosY", 9, "<dict/>")) +
           dictionary("BackHair",
                      column("PosX", 310, "<integer>400</integer>") + column("PosY", 2, "<real>600</real>")));
    EXPECT_THAT(player->logged(), Contains(AllOf(HasSubstr(kFile), HasSubstr("Character_Body"))).Times(1));

    const std::vector<Node*> hair = strands(player->open(Place::Salon));
    EXPECT_EQ(HairSalonViewConfig::PositionOfObject("Character_Lips"), (Vec2{12.5, 0}));
    EXPECT_EQ(HairSalonViewConfig::PositionOfObject("Character_Body"), Vec2{});
    // Of the 310 back rows 300 are kept, and y values exist for just the first two of them.
    ASSERT_EQ(hair.size(), 1 + 300);
    EXPECT_EQ(hair[0]->position(), (Vec2{300, 0}));
    EXPECT_EQ(hair[1]->position(), (Vec2{400, 600}));
    EXPECT_THAT(std::tuple(hair.back()->picture(), hair.back()->scaleY(), hair.back()->color()),
                FieldsAre("HV_Straight_Hair_1.png", 1, Color{64, 64, 64}));
    playWholeSalon(*player);
}

}  // namespace
}  // namespace tovaline::salon
