/*
 * Opens the settings fan on the title and checks its movement, its sound switches and the picture
 * it saves for sharing. Most tests go through `openFan`, which waits for the fan to settle and
 * then forgets earlier events, so later expectations see just their own. The saved picture is
 * compared with a screenshot by sampling boxes: low difference means the same content, high
 * difference means a control was left out.
 */
#include "shell/SettingPanel.h"

#include <gmock/gmock.h>

#include "kit/Globals.h"
#include "support/Player.h"

namespace tovaline {
namespace {

using namespace testing;

constexpr auto kGear = "Setting_1_1.png";
constexpr auto kCamera = "Setting_4_1.png";

// As a struct it keeps its members public, so the plain `SharedPicture` test can call
// `shareThatDiffers` from outside the fixture.
struct SettingsOverlay : Test {
    SettingsOverlay() { player.open(Place::Title); }

    // The full second is needed because the fan ignores taps while it moves.
    Player& openFan() { return player.tap(kGear).wait(1s).forget(); }
    std::map<std::string, float> volumes() const {
        std::map<std::string, float> last;
        for (const Event& event : player.events()) {
            // Later events overwrite earlier ones, so the map holds the last volume of each
            // channel since `forget`. A channel with no event is absent, and that fails an exact
            // match.
            if (event.kind == Event::Volume) last[event.name] = event.value;
        }
        return last;
    }

    Image savedPicture() const { return stage().canvas().decode(picture); }

    /// How much of a box looks different in a picture of the screen and in a screenshot.
    static double shareThatDiffers(const Image& picture, const Image& screen, const Rect& box) {
        constexpr int kSide = 30;
        int count = 0;
        for (int i = 0; i < kSide * kSide; ++i) {
            // Takes the centre of each cell in a 30 by 30 grid. In a box of 400 by 400 at (200,
            // 300), `i` = 31 is column 1, row 1, which gives (220, 320).
            const Vec2 point =
                Vec2{box.x, box.y} + box.size().at({(static_cast<float>(i % kSide) + 0.5f) / kSide,
                                                    (static_cast<float>(i / kSide) + 0.5f) / kSide});
            const Pixel a = Player::pixelAt(picture, point);
            const Pixel b = Player::pixelAt(screen, point);
            // A point counts when its three channel differences add up to more than 40, so small
            // rendering differences pass: 15, 15 and 10 do not count.
            count += std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) > 40;
        }
        return count / static_cast<double>(kSide * kSide);
    }

    // The order matters: `picture` and `player` are both built from `data`, and the player is
    // destroyed before the directory.
    ScratchDirectory data;
    std::filesystem::path picture = data.path() / "Image_Save.png";
    Player player{{.data = data.path()}};
};

TEST_F(SettingsOverlay, TheFanTakesNoTapWhileItMoves) {
    const Node& camera = player.find(kCamera);
    // The second gear tap and the camera tap come halfway through the movement. Neither may sound,
    // and the fan still has to end fully open.
    player.tap(kGear).wait(0.5s).tap(kGear).tap(kCamera).wait(0.5s);
    EXPECT_THAT(player.heard(), SizeIs(1));
    EXPECT_NEAR(camera.position().y, 964 - 3.3 * camera.size().height, 0.01);
    player.tap(kGear).tap(kCamera).wait(1s);
    EXPECT_THAT(player.heard(), SizeIs(2));
    EXPECT_EQ(camera.position(), (Vec2{55, 964}));
}

TEST_F(SettingsOverlay, TheSwitchesHoldAcrossTheBackgroundAndANewTitle) {
    openFan().tap("Setting_2_1.png").background();
    EXPECT_THAT(volumes(), ElementsAre(Pair("effects", 0), Pair("music", 0)));
    player.foreground();
    // Returning from the background restores the effects but not the music, which was switched off
    // before.
    EXPECT_THAT(volumes(), ElementsAre(Pair("effects", 1), Pair("music", 0)));
    // Switching the effects off has to silence the tap that does it.
    EXPECT_THAT(player.forget().tap("Setting_3_1.png").heard(), IsEmpty());

    player.open(Place::Levels).arriveAt(Place::Title).background().foreground().wait(1s);
    EXPECT_THAT(volumes(), ElementsAre(Pair("effects", 0), Pair("music", 0)));
    openFan().tap("Setting_2_2.png").tap("Setting_3_2.png");
    EXPECT_THAT(volumes(), ElementsAre(Pair("effects", 1), Pair("music", 1)));
}

TEST_F(SettingsOverlay, ThePictureIsTheUprightTitleWithoutItsControls) {
    const Vec2 camera = openFan().whereIs(kCamera);
    // Pressing and releasing by hand lets no extra time pass on purpose, as the wait below is
    // measured from the picture.
    player.down(camera).up(camera);
    EXPECT_THAT(player.hostCalls(), ElementsAre("SaveImageAndroidJNI"));
    const Image saved = savedPicture();
    ASSERT_EQ(Size(saved.width, saved.height), (Size{768, 1280}));

    const Image screen = player.screenshot();
    EXPECT_LT(shareThatDiffers(saved, screen, {200, 300, 400, 400}), 0.1);
    for (const char* control : {kGear, kCamera, "MainScreen_play.png", "MainScreen_mulity.png"}) {
        // The controls are back on screen by the time of the screenshot but absent from the saved
        // picture, so their boxes have to differ clearly.
        EXPECT_GT(shareThatDiffers(saved, screen, player.find(control).boxInWindow()), 0.25) << control;
    }

    // After a picture the key stays blocked: it is ignored at 1.4 s and answered at 1.5 s.
    EXPECT_FALSE(player.wait(1.4s).key().hostCalls().back() == "getInstance");
    EXPECT_TRUE(player.wait(0.1s).key().hostCalls().back() == "getInstance");
}

// Whatever the window, the picture has the screen's shape and one pixel for each unit across.
TEST(SharedPicture, HasTheShapeOfTheScreenInAWideWindow) {
    const ScratchDirectory data;
    Player player({.data = data.path(), .window = {1280, 800}});
    player.open(Place::Title).tap(kGear).wait(1s).tap(kCamera);
    const Image saved = stage().canvas().decode(data.path() / "Image_Save.png");
    ASSERT_EQ(Size(saved.width, saved.height), (Size{768, 1280}));
    EXPECT_LT(SettingsOverlay::shareThatDiffers(saved, player.screenshot(), {200, 300, 400, 400}), 0.1);
}

TEST_F(SettingsOverlay, APictureThatCannotBeSavedIsNotSharedAndSparesTheOldOne) {
    data.write("Image_Save.png", "the old picture");
    // A directory that is not empty takes the name of the temporary file, process id included, so
    // the new picture cannot be written there. The name has to match the one used when saving, or
    // the save would succeed.
    std::filesystem::create_directories(picture.string() + '.' + std::to_string(getpid()) +
                                        ".new/in the way");
    openFan().tap(kCamera);
    EXPECT_THAT(player.hostCalls(), IsEmpty());
    EXPECT_THAT(player.logged(), Contains(HasSubstr("cannot save the picture")));
    EXPECT_EQ(contentOf(picture), "the old picture");
}

TEST_F(SettingsOverlay, ServesOtherCornersAndStepsTheScreen) {
    SettingPanel* panel = player.layer().addChild(SettingPanel::create(), 20000);
    // These arguments put the panel in another corner, where the fan opens sideways: x is measured
    // from 713, which is 768 less the 55 used on the left.
    panel->setSettingPanel(true, true, 3);
    openFan();
    // Two panels now show a camera, so the last one found is taken as that of the added panel.
    const Node& camera = *player.findAll(kCamera).back();
    EXPECT_NEAR(camera.position().x, 713 - 3.3 * camera.size().width, 0.01);

    player.tap("Setting_next-button.png").tap("Setting_next-button.png");
    EXPECT_EQ(whichLevel, 7);
    EXPECT_THAT(player.logged(), Contains("NEXT"));
}

}  // namespace
}  // namespace tovaline
