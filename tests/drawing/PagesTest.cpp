// Small pictures share bitmaps. Each must still show exactly its own pixels, and the space must come
// back when pictures go, however they come and go.
#include "drawing/Outline.h"
#include "scene/RenderTarget.h"
#include "stagekit/BareStage.h"

namespace stagekit {
namespace {

using namespace testing;

struct SharedPages : BareStage {
    static constexpr Pixel kWhite{255, 255, 255, 255};

    static Ref<Texture> plain(Pixel fill, int side = 8) {
        return textureOf("plain", Image(side, side, fill));
    }
};

TEST_F(SharedPages, APictureShowsNoneOfItsNeighboursEvenAtItsEdges) {
    const Ref<Texture> red = plain(kRed);
    const Ref<Texture> green = plain(kGreen);
    ASSERT_EQ(red->bitmap(), green->bitmap());

    // Stretched tenfold, smoothing reaches well past the picture's own pixels at every edge.
    Sprite* sprite = scene->addChild(make<Sprite>(red));
    sprite->setPosition({50, 50});
    sprite->setScale(10);
    bare.draw();
    const Image drawn = bare.canvas().read();
    for (const int along : {10, 30, 50, 70, 89}) {
        for (const auto& [x, y] : {std::pair{10, along}, {89, along}, {along, 10}, {along, 89}}) {
            EXPECT_EQ(at(drawn, x, y), kRed) << "at " << x << ", " << y;
        }
    }
    EXPECT_EQ(at(drawn, 9, 50), kBlack);
    EXPECT_EQ(at(drawn, 90, 50), kBlack);
}

TEST_F(SharedPages, APictureKeptPastTheCacheKeepsItsPixelsWhileOthersMoveIn) {
    writePicture("kept.png", {16, 16, kRed});
    Sprite* kept = scene->addChild(make<Sprite>("kept.png"));
    kept->setPosition({20, 20});
    stage().textures().clear();
    std::vector<Ref<Texture>> newcomers;
    for (int i = 0; i < 50; ++i) newcomers.push_back(plain(kGreen, 16 + i % 5));
    EXPECT_EQ(drawnAt(20, 20), kRed);
}

TEST_F(SharedPages, AStampKeepsItsPixelsWhenItsPictureGoesBeforeTheBatchIsDrawn) {
    RenderTarget* cover = scene->addChild(make<RenderTarget>(100, 100));
    cover->setPosition({50, 50});
    cover->drawInto([](Painter& painter) {
        const auto stamp = [&painter](Pixel fill, Vec2 at) {
            painter.drawPicture(*plain(fill), Transform::placing(at, 0, {1, 1}), {8, 8}, kWhite);
        };
        stamp(kRed, {10, 10});
        stamp(kBlack, {40, 40});
        // The red stamp's place in the page must not go to this one while the batch still needs it.
        stamp(kGreen, {70, 70});
    });
    const Image drawn = cover->read();
    EXPECT_EQ(at(drawn, 14, 14), kRed);
    EXPECT_EQ(at(drawn, 74, 74), kGreen);
}

/// Fifty screens of sixty pictures of every size, of which a few stay for good, as buttons do.
TEST_F(SharedPages, SpaceComesBackAsPicturesComeAndGo) {
    constexpr float kGutter = static_cast<float>(Pages::kGutter) / Pages::kPageSide;
    Pages pages;
    std::vector<BitmapPart> lasting;
    for (int screen = 0; screen < 50; ++screen) {
        std::vector<BitmapPart> parts;
        for (int i = 0; i < 60; ++i) {
            const int width = 1 + (i * 37 + screen * 11) % Pages::kLargestShared;
            const int height = 1 + (i * 53 + screen * 29) % Pages::kLargestShared;
            parts.push_back(pages.place(bare.canvas(), Image(width, height)));
        }
        std::vector<const BitmapPart*> live;
        for (const auto* group : {&parts, &lasting}) {
            for (const BitmapPart& part : *group) live.push_back(&part);
        }
        // No picture alive, with its gutter, reaches past its page or into another picture.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Rect& area = parts[i].area();
            const Rect framed{area.x - kGutter, area.y - kGutter, area.width + 2 * kGutter,
                              area.height + 2 * kGutter};
            EXPECT_EQ(framed.clippedTo({0, 0, 1, 1}), framed);
            for (std::size_t j = 0; j < live.size(); ++j) {
                if (j == i || live[j]->bitmap() != parts[i].bitmap()) continue;
                EXPECT_TRUE(framed.clippedTo(live[j]->area()).isEmpty())
                    << "screen " << screen << ": " << i << " and " << j;
            }
        }
        if (screen % 5 == 0) lasting.push_back(std::move(parts[static_cast<std::size_t>(screen)]));
    }
    EXPECT_LE(pages.pageCount(), 2);
    lasting.clear();
    pages.dropEmpty();
    EXPECT_EQ(pages.pageCount(), 0);
}

}  // namespace
}  // namespace stagekit
