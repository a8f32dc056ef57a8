// Painting, washing and drying, judged by the pixels where that is what a player would judge by.
#include "spa/SpaFixture.h"

namespace tovaline {
namespace {

constexpr Vec2 kLeftCheek{296, 470};
constexpr Vec2 kRightCheek{470, 470};

class SpaMask : public Spa {
protected:
    // Counts as green only when green leads red by more than 20, so a small change of shade does
    // not pass for the mask.
    bool isGreenAt(Vec2 point) {
        const Pixel pixel = Player::pixelAt(player.screenshot(), player.onLayer(point));
        return pixel.green > pixel.red + 20;
    }
    // The finger goes where the brush tip lands on the cheek: {296, 470} - {-55, 154} = {351,
    // 316}.
    void paintLeftCheek() { guest.pick(kMaskBrush).dragTo(kLeftCheek - kMaskBrushTip).lift(); }

    /// The largest change of a colour channel between two screenshots, over her head and shoulders.
    int largestChange(const Image& before, const Image& after) {
        int largest = 0;
        // Samples every third unit each way, and compares red and green but not blue.
        for (float y = 240; y < 900; y += 3) {
            for (float x = 160; x < 610; x += 3) {
                const Pixel a = Player::pixelAt(before, player.onLayer({x, y}));
                const Pixel b = Player::pixelAt(after, player.onLayer({x, y}));
                largest = std::max({largest, std::abs(a.red - b.red), std::abs(a.green - b.green)});
            }
        }
        return largest;
    }
};

TEST_F(SpaMask, BakingTheCoverLeavesHerFaceAsItWas) {
    constexpr int kResamplingError = 40;  // a shift by one unit changes an outline by far more
    guest.pick(kMaskBrush).lift();        // the first bake settles the room's height
    for (const char* bannerScale : {"99", "84"}) {
        player.banner(bannerScale).wait(0.6s);
        // Turning away and back takes off what the brush painted, so each banner size starts from
        // an unpainted face.
        guest.turnToPage(2).turnToPage(1);
        const Image before = player.screenshot();
        player.down(player.whereIs("Phase5_dirty_mask_brushPanal.png"));
        // With the finger here the brush tip is at {45, 54}, outside the compared area, which
        // starts at {160, 240}.
        player.move(player.onLayer({100, -100}));
        EXPECT_LE(largestChange(before, player.screenshot()), kResamplingError) << bannerScale;
        guest.lift();
    }
}

TEST_F(SpaMask, TheMaskShowsOnlyWhereTheBrushHasPassedUntilItIsComplete) {
    paintLeftCheek();
    EXPECT_TRUE(isGreenAt(kLeftCheek));
    EXPECT_FALSE(isGreenAt(kRightCheek));

    guest.pick(kMaskBrush);
    EXPECT_TRUE(isGreenAt(kLeftCheek)) << "picking the brush again keeps the work";
    guest.sweepFace(kMaskBrushTip);
    // No lift comes before this check: completing the mask is enough to take the brush out of the
    // hand.
    EXPECT_FALSE(player.sees("Phase5_dirty_mask_brush.png")) << "the brush goes back by itself";
    EXPECT_TRUE(isGreenAt(kRightCheek) && isGreenAt({383, 728}));
}

TEST_F(SpaMask, TurningThePageTakesTheMaskOffAndLeavesTheDirt) {
    guest.pick(kMaskBrush).sweepFace(kMaskBrushTip).lift().turnToPage(2);
    EXPECT_FALSE(isGreenAt(kLeftCheek));
    // Two seconds of shower would wash off the dirt under a complete mask. It stays because the
    // page turn has already removed the mask.
    guest.pick(kMaskShower).dragTo(kSpaForehead).hold(2s);
    EXPECT_TRUE(player.sees("phase5_dirty-mask.png"));
}

TEST_F(SpaMask, WashingTakes85FramesOverTheFaceAndPausesAwayFromIt) {
    guest.pick(kMaskBrush).sweepFace(kMaskBrushTip).lift();
    // Each jumpTo waits a frame of its own, so contact lasts 1 + 39 frames here and 1 + 43 after
    // the return, 84 in all. The two seconds at {383, 200} must not count. The single frame held
    // later is the 85th.
    guest.pick(kMaskShower).jumpTo(kSpaForehead).hold(39 * kOneFrame).jumpTo({383, 200}).hold(2s);
    guest.jumpTo(kSpaForehead).hold(43 * kOneFrame);
    EXPECT_TRUE(player.sees("phase5_dirty-mask.png"));
    guest.hold(kOneFrame);
    EXPECT_FALSE(player.sees("phase5_dirty-mask.png"));
    EXPECT_THAT(player.playingLoops(), IsEmpty());
}

TEST_F(SpaMask, AnUnfinishedMaskWashesOffWithoutTheDirtButUnlocksTheTowel) {
    paintLeftCheek();
    EXPECT_EQ(iconOpacity(kMaskTowel), spa::kDisabled);
    guest.pick(kMaskShower).dragTo(kSpaForehead).hold(2s).lift();
    EXPECT_FALSE(player.sees("Phase5_dirty_mask.png"));
    EXPECT_TRUE(player.sees("phase5_dirty-mask.png"));
    // The sparkle belongs to the towel, so it is still unheard after the wash and heard once after
    // drying.
    EXPECT_EQ(timesHeard("particle 1.mp3"), 0);
    EXPECT_EQ(iconOpacity(kMaskTowel), spa::kUsable);

    play("MaskTowel");
    EXPECT_EQ(timesHeard("particle 1.mp3"), 1);
    EXPECT_EQ(iconOpacity(kMaskTowel), spa::kDisabled);
}

TEST_F(SpaMask, RubbingSoundsInChunksAndTheLastChunkSparesTheNextTool) {
    guest.pick(kMaskBrush).jumpTo(kLeftCheek - kMaskBrushTip);
    player.rub(player.finger(), 130);
    EXPECT_EQ(timesHeard("Mask Spread.mp3"), 3);
    // The shower is held for a second so that the end of the last rubbing chunk falls while it
    // runs. That end must not stop the shower's loop.
    guest.lift().pick(kMaskShower).hold(1s);
    EXPECT_THAT(player.playingLoops(), ElementsAre("Shower.mp3"));
}

}  // namespace
}  // namespace tovaline
