// What a child sees, against the screenshots in looks/references: the first settled frame of every
// screen, each hair salon tool in the middle of its use, each celebration, and round fades.
// To redraw the references from the code as it is: TOVALINE_REDRAW_LOOKS=1 build-tests/tovaline_tests --gtest_filter='Looks*'
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "looks/Likeness.h"
#include "makeover/Walkthrough.h"
#include "salon/Walkthrough.h"
#include "spa/Walkthrough.h"
#include "treatment/Walkthrough.h"

namespace tovaline {
namespace {

using namespace testing;

/// Small enough to keep the references small, large enough to show each strand of hair.
constexpr Size kWindow{288, 480};
constexpr auto kSparkle = "SFX_fullScreen_Sparcle.mp3";
constexpr auto kHomeButton = "Setting_2_11.png";
constexpr Seconds kDoorFade = 0.2s;
constexpr Seconds kActivityFade = 1s;

const std::filesystem::path kReferences = TOVALINE_LOOKS_REFERENCES;
const std::filesystem::path kMismatches = TOVALINE_LOOKS_MISMATCHES;

void write(const std::filesystem::path& file, const std::string& bytes) {
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

class Looks : public Test {
protected:
    /// Draws a frame and compares it with the moment's reference. A frame that differs is left in the
    /// build, with a picture of the differences.
    void expectLooks(const std::string& moment) {
        Canvas& canvas = stage().canvas();
        const Image shot = player.screenshot();
        const std::filesystem::path reference = kReferences / (moment + ".png");
        if (std::getenv("TOVALINE_REDRAW_LOOKS")) return write(reference, canvas.encode(shot));

        const Image expected = canvas.decode(reference);
        if (expected.isEmpty()) {
            ADD_FAILURE() << "there is no reference " << reference << "; TOVALINE_REDRAW_LOOKS=1 draws it";
            return;
        }
        const Likeness likeness = compare(expected, shot);
        if (likeness.isClose()) return;
        std::filesystem::create_directories(kMismatches);
        write(kMismatches / (moment + ".png"), canvas.encode(shot));
        write(kMismatches / (moment + "-differences.png"), canvas.encode(differences(expected, shot)));
        ADD_FAILURE() << moment << ": " << likeness.describe() << ". See " << (kMismatches / moment).string()
                      << "*.png";
    }

    /// Waits for the round fade to begin, and looks at it a quarter, a half and three quarters in.
    void expectFade(const std::string& name, Seconds length) {
        for (const double start = player.now(); player.screen() != "transition"; player.wait(kOneFrame)) {
            ASSERT_LT(player.now() - start, 5) << "no fade begins";
        }
        for (const int quarter : {1, 2, 3}) {
            player.wait(length / 4);
            expectLooks(name + "-" + std::to_string(25 * quarter));
        }
    }

    Player player{PlayerOptions{.window = kWindow}};
};

TEST_F(Looks, TheMenuScreensAndTheFadeThroughTheSalonsDoor) {
    expectLooks("splash");
    player.open(Place::Title);
    expectLooks("title");
    player.open(Place::Levels);
    expectLooks("levels");
    player.tap("levelscreen_hair_salon.png");
    expectFade("levels-to-salon", kDoorFade);
}

TEST_F(Looks, TheFadeFromAnActivityBackToTheLevels) {
    player.open(Place::Makeup).tap(kHomeButton);
    expectFade("makeup-to-levels", kActivityFade);
}

/// The hair in the order in which it is drawn, back strands first.
std::vector<Node*> hairInDrawingOrder(const Player& player) {
    const std::vector<Node*> strands = salon::strands(player);
    std::vector<Node*> hair;
    player.layer().visitInDrawingOrder([&](Node& node) {
        if (std::ranges::count(strands, &node) > 0) hair.push_back(&node);
    });
    return hair;
}

struct Mistake {
    const char* name;
    std::function<void()> make;
    std::function<void()> undo;
};

// The tolerance itself, on the salon's first frame: the same frame drawn again, or drawn a fiftieth of a
// pixel off, looks the same; one small mistake in the scene does not.
TEST_F(Looks, ARedrawLooksTheSameButAMissingMovedRecolouredOrMisorderedPictureDoesNot) {
    player.open(Place::Salon);
    const Image reference = player.screenshot();
    EXPECT_EQ(compare(reference, player.screenshot()).strays, 0);

    const std::vector<Node*> hair = hairInDrawingOrder(player);
    Node& frontStrand = *hair.back();
    Node& backStrand = *hair.front();
    Node& bottle = player.find("HV_Panel_ShampooBottle.png");
    Node& layer = player.layer();
    const auto moved = [](const char* name, Node& node, Vec2 by) {
        return Mistake{name, [&node, by] { node.setPosition(node.position() + by); },
                       [&node, was = node.position()] { node.setPosition(was); }};
    };
    const auto lookAfter = [&](const Mistake& mistake) {
        mistake.make();
        const Image shot = player.screenshot();
        mistake.undo();
        return compare(reference, shot);
    };

    const Likeness nudged = lookAfter(moved("", layer, {0.05f, 0.05f}));
    EXPECT_TRUE(nudged.isClose()) << nudged.describe();

    // A strand that comes back to its depth comes back last among its equals, so that one goes last.
    const std::array mistakes{
        Mistake{"the frontmost strand is missing", [&] { frontStrand.hide(); }, [&] { frontStrand.show(); }},
        moved("the frontmost strand is 2 units higher", frontStrand, {0, 2}),
        moved("the shampoo is 2 units to the right", bottle, {2, 0}),
        Mistake{"the shampoo is pink", [&] { bottle.setColor({255, 200, 200}); }, [&] { bottle.setColor({}); }},
        Mistake{"a back strand is drawn over her face", [&] { backStrand.setZOrder(backStrand.zOrder() + 1); },
                [] {}},
    };
    for (const Mistake& mistake : mistakes) {
        ASSERT_EQ(compare(reference, player.screenshot()).strays, 0) << "the mistake before " << mistake.name;
        const Likeness likeness = lookAfter(mistake);
        EXPECT_FALSE(likeness.isClose()) << mistake.name << ": " << likeness.describe();
    }
}

struct ToolInUse {
    salon::SalonTool tool;
    const char* name;
};

// In the order that a child who tries them all might take them.
constexpr std::array kSalonTools{
    ToolInUse{salon::kShampoo, "shampoo"},
    ToolInUse{salon::kShower, "shower"},
    ToolInUse{salon::kTowel, "towel"},
    ToolInUse{salon::kDryer, "dryer"},
    ToolInUse{salon::kComb, "comb"},
    ToolInUse{salon::kScissor, "scissors"},
    ToolInUse{salon::kTrimmer, "trimmer"},
    ToolInUse{salon::kRazor, "razor"},
    ToolInUse{salon::kHairOil, "oil"},
    ToolInUse{salon::kStraightener, "straightener"},
    ToolInUse{salon::kSoftCurler, "soft-curler"},
    ToolInUse{salon::kCurler, "curler"},
};

/// One stroke across her fringe, which ends over the hair with the finger still down.
void strokeTheFringe(Player& player) {
    player.press(player.onLayer({40, 700})).dragTo(player.onLayer({520, 700}));
}

TEST_F(Looks, EveryHairSalonToolInTheMiddleOfItsUse) {
    player.open(Place::Salon);
    expectLooks("salon");
    // Each tool is seen in the middle of a stroke, and then goes over all the hair, ready for the next.
    for (const ToolInUse& use : kSalonTools) {
        salon::take(player, use.tool);
        strokeTheFringe(player);
        expectLooks("salon-" + std::string(use.name));
        player.lift();
        if (use.tool == salon::kHairOil) {
            salon::regrowHair(player);
        } else {
            salon::sweepHair(player);
        }
    }
    salon::take(player, salon::kBottles[6]);
    strokeTheFringe(player);
    expectLooks("salon-dye");
}

struct Activity {
    Place place;
    const char* name;
    void (*play)(Player&);
};

void PrintTo(const Activity& activity, std::ostream* out) {
    *out << activity.name;
}

class Celebrations : public Looks, public WithParamInterface<Activity> {};

TEST_P(Celebrations, FollowTheFirstSettledFrame) {
    const Activity& activity = GetParam();
    player.open(activity.place);
    expectLooks(activity.name);
    activity.play(player);
    ASSERT_THAT(player.heard(), Contains(kSparkle));
    expectLooks(std::string(activity.name) + "-celebration");
}

INSTANTIATE_TEST_SUITE_P(
    Looks, Celebrations,
    Values(Activity{Place::Spa, "spa", playWholeSpa},
           Activity{Place::Treatment, "treatment", [](Player& player) { playWholeTreatment(player); }},
           Activity{Place::Makeup, "makeup", playWholeMakeup},
           Activity{Place::DressUp, "dress-up", playWholeDressUp}),
    [](const TestParamInfo<Activity>& info) {
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

}  // namespace
}  // namespace tovaline
