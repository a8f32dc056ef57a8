/*
 * Checks how the helpers turn pictures, sizes and shape files given in pixels into bodies measured
 * in metres, at 32 pixels to the metre. Pictures and shape files are written into the bare stage's
 * folder first, then loaded by name, and the bodies that come back are compared field by field.
 */
#include "kit/PhysicsHelpers.h"
#include "kit/PlistText.h"
#include "stagekit/BareStage.h"

namespace tovaline {
namespace {

using namespace testing;
using plist::array;
using plist::dict;

struct PhysicsKit : BareStage {
    static const Fixture::Polygon& cornersOf(const Fixture& fixture) {
        return std::get<Fixture::Polygon>(fixture.outline);
    }
    static plist::Value corner(int x, int y) { return dict({{"x", x}, {"y", y}}); }

    PhysicsWorld world;
};

TEST_F(PhysicsKit, BoxesAndWallsAreMeasuredInMetres) {
    // 64 by 32 pixels make 2 by 1 metres, so the corners lie 1 and 0.5 from the middle. The place
    // {96, 48} becomes {3, 1.5}.
    writePicture("crate.png", Image(64, 32, kRed));
    const Body crate = AddBox(world, scene.get(), "crate.png", {96, 48});
    const Body& wall = AddWall(world, {0, 160}, {32, 320});

    EXPECT_THAT(crate, FieldsAre(Body::Dynamic, Vec2{3, 1.5f}, true, SizeIs(1), scene->children().at(0)));
    EXPECT_THAT(cornersOf(crate.fixtures[0]),
                ElementsAre(Vec2{-1, -0.5f}, Vec2{1, -0.5f}, Vec2{1, 0.5f}, Vec2{-1, 0.5f}));
    EXPECT_EQ(crate.node->position(), (Vec2{96, 48}));
    EXPECT_EQ(crate.node->zOrder(), 10);
    // A wall has no picture, so its node is null.
    EXPECT_THAT(wall,
                FieldsAre(Body::Static, Vec2{0, 5}, false, ElementsAre(FieldsAre(_, 1, 1, 0.1f)), IsFalse()));
    EXPECT_THAT(cornersOf(wall.fixtures[0]), Contains(Vec2{0.5f, 5}));
}

TEST_F(PhysicsKit, ABodyTakesTheFixturesOfANamedShape) {
    // Corners are divided by 32 as well: -64 becomes -2 and 16 becomes 0.5. Friction, density and
    // restitution are taken as they are.
    const auto cone =
        dict({{"corners", array({corner(0, -64), corner(16, 0), corner(-16, 0)})}, {"friction", 0.5}});
    const auto scoop = dict({{"radius", 16}, {"y", 8}, {"density", 2}, {"restitution", 0.25}});
    folder.write("shapes", plist::file({{"ice cream", array({cone, scoop})}}));
    const PhysicsShapes shapes = LoadShapeFile("shapes");

    const Body body = AddShapedBody(world, shapes, "ice cream", {32, 64}, Body::Static);
    ASSERT_THAT(body, FieldsAre(Body::Static, Vec2{1, 2}, true, SizeIs(2), _));
    EXPECT_THAT(cornersOf(body.fixtures[0]), ElementsAre(Vec2{0, -2}, Vec2{0.5f, 0}, Vec2{-0.5f, 0}));
    EXPECT_EQ(body.fixtures[0].friction, 0.5f);
    EXPECT_THAT(body.fixtures[1],
                FieldsAre(VariantWith<Fixture::Circle>(FieldsAre(Vec2{0, 0.25f}, 0.5f)), 2, _, 0.25f));

    // An unknown shape name still gives a body, but one without fixtures, and logs the name.
    EXPECT_THAT(AddShapedBody(world, shapes, "lolly", {}, Body::Dynamic).fixtures, IsEmpty());
    EXPECT_THAT(logged, ElementsAre(HasSubstr("lolly")));
}

TEST_F(PhysicsKit, ABrokenShapeFileCostsOneLineAndGivesNoShapes) {
    // The ball is sound, but the stick has two corners and encloses nothing. One bad shape
    // discards the whole file.
    folder.write("line",
                 plist::file({{"ball", array({dict({{"radius", 1}})})},
                              {"stick", array({dict({{"corners", array({corner(0, 0), corner(1, 1)})}})})}}));
    folder.write("hollow", plist::file({{"ball", array({dict({{"radius", -1}})})}}));
    for (const char* name : {"absent", "line", "hollow"}) {
        logged.clear();
        EXPECT_THAT(LoadShapeFile(name), IsEmpty());
        EXPECT_THAT(logged, ElementsAre(HasSubstr(name)));
    }
}

}  // namespace
}  // namespace tovaline
