// Pictures decode beside the game, and must look as if they never had.
#include <chrono>
#include <thread>

#include "stagekit/BareStage.h"

namespace stagekit {
namespace {

using namespace testing;

struct Pictures : BareStage {
    static constexpr int kSide = 256;
    static constexpr int kPerRow = 4;

    /// A picture of one colour, with noise in its lowest bits so that it takes time to decode.
    void writeNoisyPicture(const std::string& name, Pixel colour) {
        Image image(kSide, kSide);
        // The seed depends on the length of the name alone, so grid0.png to grid9.png carry the
        // same noise. The unsigned arithmetic wraps, and every run writes the same pictures.
        std::uint32_t noise = static_cast<std::uint32_t>(name.size()) * 2654435761U;
        for (Pixel& pixel : image.pixels) {
            noise = noise * 1664525U + 1013904223U;
            // Only the lowest bit of a channel can flip, so each differs from the colour asked for
            // by 1 at most: 60 stays or becomes 61.
            pixel = {static_cast<std::uint8_t>(colour.red ^ (noise >> 31)),
                     static_cast<std::uint8_t>(colour.green ^ ((noise >> 28) & 1)),
                     static_cast<std::uint8_t>(colour.blue ^ ((noise >> 27) & 1)), kOpaque};
        }
        writePicture(name, image);
    }

    // Neighbours differ in every channel, so a picture in the wrong cell shows. The values fit a
    // byte up to picture 16, whose red is 248; the red of picture 17 would wrap to 5.
    static Pixel colourOf(int picture) {
        return {static_cast<std::uint8_t>(40 + 13 * picture), static_cast<std::uint8_t>(240 - 11 * picture),
                static_cast<std::uint8_t>(picture % 2 == 0 ? 60 : 200), kOpaque};
    }
    // The centre of a cell, with the grid filled row by row: picture 6 is in column 2 of row 1, at
    // (62.5, 37.5).
    static Vec2 placeOf(int picture) {
        constexpr float kCell = 100.0f / kPerRow;
        return {kCell * (0.5f + static_cast<float>(picture % kPerRow)),
                kCell * (0.5f + static_cast<float>(picture / kPerRow))};
    }

    /// A screen of a grid of pictures, each shrunk to its cell.
    Ref<Scene> gridOf(int pictures) {
        auto screen = make<Scene>();
        for (int i = 0; i < pictures; ++i) {
            Sprite* sprite = screen->addChild(make<Sprite>("grid" + std::to_string(i) + ".png"));
            // A side of 256 shrinks to 25, exactly one cell.
            sprite->setScale(100.0f / kPerRow / kSide);
            sprite->setPosition(placeOf(i));
        }
        return screen;
    }
    void writeGrid(int pictures) {
        for (int i = 0; i < pictures; ++i) writeNoisyPicture("grid" + std::to_string(i) + ".png", colourOf(i));
    }
};

TEST_F(Pictures, AreWholeInTheFirstFrameThatShowsThem) {
    constexpr int kCount = kPerRow * kPerRow;
    writeGrid(kCount);
    const Ref<Scene> next = gridOf(kCount);
    EXPECT_EQ(next->children().front()->size(), (Size{kSide, kSide}));

    bare.replaceScene(next);
    // One frame and no wait: a picture not yet decoded at the draw would fail the colour check
    // below.
    nextFrame();
    bare.draw();
    const Image drawn = bare.canvas().read();
    for (int i = 0; i < kCount; ++i) {
        const Vec2 place = placeOf(i);
        EXPECT_THAT(at(drawn, static_cast<int>(place.x), static_cast<int>(place.y)), LooksLike(colourOf(i)))
            << "picture " << i;
    }
}

TEST_F(Pictures, ThatBreakPastTheirHeaderAreReportedOnceAndDrawNothing) {
    std::string png = bare.canvas().encode({40, 40, kRed});
    // A failed find gives npos, and adding 4 wraps it to 3, so the check below compares with npos
    // + 4 and not with npos.
    const std::size_t data = png.find("IDAT") + 4;
    ASSERT_NE(data, std::string::npos + 4);
    // Six bytes replace six, so the chunk keeps its length, and the size stored before IDAT is
    // untouched: only the compressed data is spoilt.
    png.replace(data + 2, 6, "broken");
    folder.write("damaged.png", png);

    const Sprite* first = scene->addChild(make<Sprite>("damaged.png"));
    EXPECT_EQ(first->size(), (Size{40, 40})) << "the header alone is read at once";
    scene->addChild(square(10, {90, 90}, kGreen));
    wait(0.1);
    EXPECT_EQ(drawnAt(50, 50), kBlack);
    EXPECT_EQ(drawnAt(90, 90), kGreen);

    // With the cache emptied, the second sprite asks for the file afresh, and the log must still
    // hold a single line.
    stage().textures().clear();
    scene->addChild(make<Sprite>("damaged.png"))->setPosition({50, 50});
    wait(0.1);
    EXPECT_EQ(drawnAt(50, 50), kBlack);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("damaged.png")));
}

TEST_F(Pictures, LoadedAheadAreReadyWhenAskedForAndReportedOnlyThen) {
    writeNoisyPicture("ahead.png", kGreen);
    std::string png = bare.canvas().encode({40, 40, kRed});
    png.replace(png.find("IDAT") + 6, 6, "broken");
    folder.write("damaged.png", png);
    stage().textures().loadAhead({"damaged.png", "missing.png", "ahead.png"});
    // Frames at their pace, so that the workers have the time that a splash gives them.
    for (int frame = 0; frame < 30; ++frame) {
        nextFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    // A change of screen lets go of what nothing holds; not of what was loaded ahead.
    bare.replaceScene(make<Scene>());
    wait(0.1);
    stage().textures().dropUnused();
    EXPECT_THAT(logged, IsEmpty());

    // Asked with no frame in between, so the decoded picture must have outlived both the change of
    // screen and dropUnused.
    EXPECT_TRUE(loadTexture("ahead.png")->isDecoded());
    for (const char* name : {"damaged.png", "missing.png", "ahead.png"}) {
        stage().runningScene()->addChild(make<Sprite>(name))->setPosition({50, 50});
    }
    wait(0.1);
    EXPECT_THAT(drawnAt(50, 50), LooksLike(kGreen));
    EXPECT_THAT(logged, UnorderedElementsAre(HasSubstr("damaged.png"), HasSubstr("missing.png")));
}

TEST_F(Pictures, SurviveTheCacheBeingClearedAndTheirScreenDroppedWhileTheyDecode) {
    constexpr int kCount = 8;
    writeGrid(kCount);
    // Held by the test through all the rounds but shown only at the end, so its pictures must
    // outlast every clearing of the cache.
    Ref<Scene> kept = gridOf(kCount);
    for (int round = 0; round < 3; ++round) {
        const Ref<Scene> dropped = gridOf(kCount);
        stage().textures().clear();
        bare.replaceScene(dropped);
        nextFrame();
        bare.replaceScene(make<Scene>());
        nextFrame();
    }
    stage().textures().clear();
    bare.replaceScene(kept);
    nextFrame();
    EXPECT_THAT(drawnAt(static_cast<int>(placeOf(3).x), static_cast<int>(placeOf(3).y)), LooksLike(colourOf(3)));

    // The stage goes with these still on their way.
    gridOf(kCount);
    // The grid above was a temporary and is gone already. The one below asks for the same names
    // again, and no frame follows before the test ends.
    stage().textures().clear();
    gridOf(kCount);
}

}  // namespace
}  // namespace stagekit
