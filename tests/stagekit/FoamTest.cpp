// Foam pulses as its bubbles' own actions would move them, and leaves out only what newer bubbles hide.
#include "scene/Foam.h"

#include <SDL_image.h>

#include <random>

#include "stagekit/BareStage.h"
#include "support/PixelDifference.h"

namespace stagekit {
namespace {

using namespace testing;

constexpr Pixel kWhite{255, 255, 255, 255};

struct Foaming : BareStage {
    Foam* makeFoam() {
        writePicture("bubble.png", Image(10, 10, kWhite));
        return scene->addChild(make<Foam>("bubble.png"));
    }

    Foam* foam = makeFoam();
};

// Each row is a pulse a bubble may have: the pace of the game's, one whose rounds end between frames,
// and one shorter than the slack with which the end of an action is judged.
TEST_F(Foaming, EveryBubblePulsesToTheLastBitAsItsOwnActionsWould) {
    const std::array pulses{
        Pulse{.swellSeconds = 0.3f, .largest = 0.9f, .shrinkSeconds = 0.6f, .smallest = 0.7f},
        Pulse{.swellSeconds = 0.4373f, .largest = 0.9f, .shrinkSeconds = 0.5119f, .smallest = 0.7f},
        Pulse{.swellSeconds = 0.01f, .largest = 2, .shrinkSeconds = 0.00005f, .smallest = 0.5f},
    };
    std::vector<std::pair<Sprite*, Sprite*>> pairs;
    for (const Pulse& pulse : pulses) {
        Sprite* acted = scene->addChild(square(10, {50, 50}));
        acted->setScale(0);
        acted->run(forever(sequence(scaleTo(pulse.swellSeconds, pulse.largest),
                                    scaleTo(pulse.shrinkSeconds, pulse.smallest))));
        pairs.emplace_back(acted, foam->addBubble({50, 50}, 7, pulse));
    }
    for (int frame = 0; frame < 1200; ++frame) {
        for (const auto& [acted, bubble] : pairs) {
            ASSERT_EQ(bubble->scale(), acted->scale()) << "frame " << frame;
        }
        nextFrame();
    }
    for (const auto& [acted, bubble] : pairs) {
        EXPECT_EQ(bubble->tag(), 7);
        EXPECT_EQ(bubble->actionCount(), 0);
    }
}

// A bubble made afterwards pulses, as its own actions would.
TEST_F(Foaming, ABubbleLeftOffTheStageStopsForGoodAsItsActionsWould) {
    const Pulse pulse{.swellSeconds = 0.5f, .largest = 1, .shrinkSeconds = 0.5f};
    Sprite* stopped = foam->addBubble({50, 50}, 1, pulse);
    wait(0.25);
    const Ref<Foam> kept(foam);
    foam->removeFromParent();
    scene->addChild(kept);
    const Vec2 scale = stopped->scale();
    Sprite* later = foam->addBubble({50, 50}, 2, pulse);
    wait(0.25);
    EXPECT_EQ(stopped->scale(), scale);
    EXPECT_GT(later->scaleX(), 0);
}

// The newest bubble, four times as large, hides the oldest whole at every size of its pulse, and all but
// the edge of the one between them.
struct Burying : Foaming {
    Burying() {
        under->setColor({255, 0, 0});
        peeking->setColor({0, 255, 0});
        wait(1);
    }

    Sprite* under = foam->addBubble({50, 50}, 1, {.swellSeconds = 0.1f, .largest = 1, .shrinkSeconds = 0.1f,
                                                  .smallest = 0.9f});
    Sprite* peeking =
        foam->addBubble({75, 50}, 2, {.swellSeconds = 0.1f, .largest = 1, .shrinkSeconds = 0.1f});
    Sprite* over = foam->addBubble({50, 50}, 3, {.swellSeconds = 0.1f, .largest = 4.2f, .shrinkSeconds = 0.1f,
                                                 .smallest = 4});
};

TEST_F(Burying, WhatNewerBubblesHideIsLeftOutAndShowsAgainTheMomentOneOfThemGoes) {
    EXPECT_EQ(foam->buriedCount(), 1u) << "the bubble that peeks out is drawn";
    EXPECT_THAT(drawnAt(50, 50), LooksLike(kWhite));
    EXPECT_THAT(drawnAt(77, 50), LooksLike(kGreen));
    over->removeFromParent();
    EXPECT_THAT(drawnAt(50, 50), LooksLike(kRed)) << "the very next frame drawn shows what was under it";
    EXPECT_EQ(foam->buriedCount(), 0u);
}

/// A round bubble, opaque inside a soft rim, in colours that change across it, saved with its opacity.
void writeRimmedBubble(const std::filesystem::path& file, int side) {
    std::vector<Pixel> pixels(static_cast<std::size_t>(side * side));
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const float x = (static_cast<float>(column) + 0.5f) / static_cast<float>(side) * 2 - 1;
            const float y = (static_cast<float>(row) + 0.5f) / static_cast<float>(side) * 2 - 1;
            const float opacity = std::clamp((1 - std::hypot(x, y)) / 0.3f, 0.0f, 1.0f);
            pixels[static_cast<std::size_t>(row * side + column)] = {
                static_cast<std::uint8_t>(120 + 120 * x * x), static_cast<std::uint8_t>(190 - 60 * y), 255,
                static_cast<std::uint8_t>(std::lround(opacity * 255))};
        }
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0);
    SDL_FreeSurface(surface);
}

// A foam of plain bubbles is drawn as one picture, and that looks as the same bubbles drawn one by one as
// sprites, to a shade. A tinted bubble has the foam drawn bubble by bubble, so that its tint shows.
TEST_F(Foaming, LooksAsItsBubblesDrawnOneByOne) {
    writeRimmedBubble(folder.path() / "rimmed.png", 16);
    Foam* rimmed = scene->addChild(make<Foam>("rimmed.png"));
    std::mt19937 chance(3);
    std::uniform_real_distribution<float> across(5, 95);
    std::vector<Sprite*> bubbles;
    for (int i = 0; i < 60; ++i) {
        bubbles.push_back(rimmed->addBubble({across(chance), across(chance)}, i,
                                            {.swellSeconds = 0.3f + 0.01f * static_cast<float>(i % 7),
                                             .largest = 2.5f,
                                             .shrinkSeconds = 0.4f,
                                             .smallest = 1.8f}));
        if (i % 3 == 0) nextFrame();
    }
    wait(0.5);
    bare.draw();
    const Image flat = bare.canvas().read();

    Node* sprites = scene->addChild(make<Node>());
    for (const Sprite* bubble : bubbles) {
        Sprite* sprite = sprites->addChild(make<Sprite>("rimmed.png"));
        sprite->setPosition(bubble->position());
        sprite->setScale(bubble->scaleX(), bubble->scaleY());
    }
    rimmed->setVisible(false);
    bare.draw();
    const Image oneByOne = bare.canvas().read();
    int offByAShade = 0;
    int offByMore = 0;
    for (std::size_t i = 0; i < flat.pixels.size(); ++i) {
        const int most = largestChannelDifference(flat.pixels[i], oneByOne.pixels[i]);
        offByAShade += most > 0 ? 1 : 0;
        offByMore += most > 4 ? 1 : 0;
    }
    EXPECT_EQ(offByMore, 0);
    EXPECT_GT(offByAShade, 0) << "the foam was not drawn as one picture";

    sprites->removeFromParent();
    rimmed->setVisible(true);
    Sprite* newest = bubbles.back();
    newest->setColor({255, 0, 0});
    const Pixel tinted =
        drawnAt(static_cast<int>(newest->position().x), static_cast<int>(newest->position().y));
    EXPECT_THAT(tinted, LooksLike(Pixel{120, 0, 0, 255})) << "the tint shows";
}

}  // namespace
}  // namespace stagekit
