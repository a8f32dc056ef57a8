// Foam pulses as its bubbles' own actions would move them, and leaves out only what newer bubbles hide.
#include "scene/Foam.h"
#include "stagekit/BareStage.h"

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

}  // namespace
}  // namespace stagekit
