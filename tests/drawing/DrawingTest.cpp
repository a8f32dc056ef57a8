// These look at real pixels, from the same renderer that players get.
#include "scene/BarMeter.h"
#include "scene/Label.h"
#include "scene/ParticleSystem.h"
#include "scene/RenderTarget.h"
#include "stagekit/BareStage.h"

#include <sys/resource.h>

namespace stagekit {
namespace {

using namespace testing;

// Helpers for tests that compare single pixels. Positions and the points given to drawnAt and at
// count upwards from the bottom left, whereas an Image stores its rows from the top.
struct Drawing : BareStage {
    /// 20 × 20, and transparent but for its top left quarter.
    static Ref<Sprite> cornerPiece(Vec2 position) {
        // Placed at (20, 20), the piece spans 10 to 30 both ways, and its red quarter covers x
        // from 10 to 19 and y from 20 to 29. A picture drawn upside down or mirrored would put the
        // red elsewhere.
        Image image(20, 20);
        for (std::ptrdiff_t row = 0; row < 10; ++row) std::fill_n(image.pixels.begin() + row * 20, 10, kRed);
        auto sprite = make<Sprite>(textureOf("corner", image));
        sprite->setPosition(position);
        return sprite;
    }

    // Centred on (50, 50), the target spans 0 to 100, so a point in it has the same coordinates in
    // the scene. The scene holds the target; the pointer is for use while it stays there.
    RenderTarget* addCover() {
        RenderTarget* cover = scene->addChild(make<RenderTarget>(100, 100));
        cover->setPosition({50, 50});
        return cover;
    }
};

TEST_F(Drawing, PicturesStandUprightAndTakeTintAndOpacity) {
    scene->addChild(cornerPiece({20, 20}));
    EXPECT_EQ(drawnAt(10, 29), kRed);
    EXPECT_EQ(drawnAt(19, 20), kRed);
    EXPECT_EQ(drawnAt(15, 15), kBlack);

    Sprite* veil = scene->addChild(square(20, {20, 20}, {255, 255, 255, 255}));
    veil->setColor({0, 255, 0});
    veil->setOpacity(128);
    // Green at opacity 128 over red leaves 255 × (1 − 128/255) = 127 of the red and adds 128 of
    // green.
    EXPECT_THAT(drawnAt(15, 25), LooksLike(Pixel{127, 128, 0, 255}));
    // Added later, the veil lies on top until its global order puts it beneath the piece.
    veil->setGlobalZOrder(-1);
    EXPECT_EQ(drawnAt(15, 25), kRed);
}

// The midpoint (0, 1) is the top left corner, and the bar grows from there along both axes. At 40%
// it covers x from 0 to 40 and y from 60 to 100, so the three points lie just inside, just past
// its right edge and just below it.
TEST_F(Drawing, ABarMeterGrowsOutOfItsMidpoint) {
    writePicture("bar.png", {100, 100, kRed});
    BarMeter* meter = scene->addChild(make<BarMeter>("bar.png", Vec2{0, 1}, Vec2{1, 1}));
    meter->setPosition({50, 50});
    EXPECT_EQ(drawnAt(0, 99), kBlack);
    meter->setPercentage(40);
    EXPECT_EQ(drawnAt(38, 62), kRed);
    EXPECT_EQ(drawnAt(42, 62), kBlack);
    EXPECT_EQ(drawnAt(38, 58), kBlack);
}

TEST_F(Drawing, BakingUsesANodesOwnTransformAndLastsUntilCleared) {
    Layer* squashed = scene->addChild(make<Layer>());
    squashed->setScaleY(0.1f);
    Sprite* piece = squashed->addChild(cornerPiece({20, 80}));
    RenderTarget* cover = addCover();
    cover->bake({piece});
    // With the layer hidden, what is drawn can come only from the target. The red stands at y 85,
    // where the piece's own position puts it, and not where the layer's scale of 0.1 would.
    squashed->hide();
    EXPECT_EQ(drawnAt(15, 85), kRed);
    EXPECT_EQ(drawnAt(15, 75), kBlack);

    cover->clear();
    EXPECT_EQ(drawnAt(15, 85), kBlack);
    // Baking again must not bring back what was cleared. Both squares miss (15, 85), so that point
    // has to be fully transparent.
    cover->bake({square(10, {90, 10}).get(), square(10, {5, 95}).get()});
    EXPECT_EQ(at(cover->read(), 15, 85), Pixel{});
}

// A target's bitmap may have been made ahead, or have held another screen's drawing. Two new targets
// take both, whichever order the spares are in.
TEST_F(Drawing, ATargetStartsTransparentWhateverItsBitmapHeldBefore) {
    nextFrame();
    RenderTarget* first = addCover();
    first->bake({square(100, {50, 50}).get()});
    ASSERT_EQ(at(first->read(), 50, 50), kRed);
    // Taking the target out and letting a frame pass gives its bitmap the chance to be used again,
    // still full of red.
    first->removeFromParent();
    nextFrame();

    // Both targets are made before the loop body first runs, so the second cannot simply get what
    // the first gave back.
    for (RenderTarget* next : {addCover(), addCover()}) {
        next->bake({square(10, {5, 5}).get()});
        const Image held = next->read();
        EXPECT_EQ(at(held, 5, 5), kRed);
        EXPECT_EQ(at(held, 50, 50), Pixel{});
    }
    EXPECT_EQ(drawnAt(50, 50), kBlack);
}

TEST_F(Drawing, ErasersFollowTheirBlendFunctions) {
    RenderTarget* cover = addCover();
    // Half transparent red, so that an eraser's effect shows in the alpha: 0 where it wipes, 128
    // where it leaves the target alone.
    cover->bake({square(100, {50, 50}, Pixel::of({255, 0, 0}, 128)).get()});

    const Ref<Sprite> brush = cornerPiece({20, 20});
    brush->setBlend({BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha});
    cover->bake({brush.get()});
    // The brush's opaque quarter multiplies the target by 1 − 1 = 0; its transparent part
    // multiplies by 1 and changes nothing.
    EXPECT_EQ(at(cover->read(), 15, 25).alpha, 0);
    EXPECT_EQ(at(cover->read(), 25, 15).alpha, 128);

    // This one takes no notice of its own picture, not even of the transparent part.
    brush->setBlend({BlendFactor::Zero, BlendFactor::OneMinusDestinationAlpha});
    cover->bake({brush.get()});
    // The target now fades by its own alpha: 128 × (1 − 128/255) is 64, and the second pass gives
    // 64 × (1 − 64/255) = 48.
    EXPECT_THAT(at(cover->read(), 25, 15), LooksLike(Pixel{64, 0, 0, 64}));
    cover->bake({brush.get()});
    EXPECT_THAT(at(cover->read(), 25, 15), LooksLike(Pixel{48, 0, 0, 48}));
}

TEST_F(Drawing, ATargetIsSavedUpright) {
    RenderTarget* cover = addCover();
    cover->bake({cornerPiece({20, 80}).get()});
    ASSERT_TRUE(cover->save(folder.path() / "saved.png"));
    const Image saved = stage().canvas().decode(folder.path() / "saved.png");
    EXPECT_EQ(at(saved, 15, 85), kRed);
    EXPECT_EQ(at(saved, 15, 15), kBlack);
    // This path runs through a file as if it were a folder, so saving has to fail and say so by
    // its result.
    EXPECT_FALSE(cover->save(folder.path() / "saved.png" / "inside.png"));
}

TEST_F(Drawing, ASpriteKeepsItsTextureWhenTheCacheIsEmptied) {
    writePicture("red.png", {200, 200, kRed});
    // Left at the origin, the 200 pixel picture reaches 100 to each side and so covers (50, 50).
    scene->addChild(make<Sprite>("red.png"));
    stage().textures().clear();
    EXPECT_EQ(drawnAt(50, 50), kRed);
}

// The family does not exist, so another font has to step in. Comparing widths and looking for ink
// shows that real letters were drawn, without relying on which font it is.
TEST_F(Drawing, ALabelShowsItsText) {
    const Ref<Label> narrow = Label::withSystemFont("I", "no such family", 30);
    const Ref<Label> wide = Label::withSystemFont("WWW", "no such family", 30);
    EXPECT_GT(wide->size().width, 3 * narrow->size().width);
    EXPECT_FALSE(wide->texture()->ink().isEmpty());
}

TEST_F(Drawing, MissingAndBrokenAssetsCostOneLineEach) {
    folder.write("broken.png", "\x89PNG\r\n\x1a\n and no more");
    folder.write("broken.plist", "<plist><dict><key>rate");
    // Emptying the texture cache makes the second round look for the pictures again, yet the log
    // must still hold one line for each asset.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(scene->addChild(make<Sprite>("absent.png"))->size(), Size{});
        EXPECT_EQ(scene->addChild(make<Sprite>("broken.png"))->size(), Size{});
        EXPECT_FALSE(scene->addChild(make<ParticleSystem>("broken.plist"))->isEmitting());
        EXPECT_EQ(scene->addChild(Label::withFontFile("Hello", "absent.ttf", 20))->size(), Size{});
        stage().textures().clear();
    }
    wait(1);
    EXPECT_EQ(drawnAt(0, 0), kBlack);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("absent.png"), HasSubstr("broken.png"),
                                    HasSubstr("broken.plist"), HasSubstr("absent.ttf")));
}

// The highest byte goes first, as PNG stores its numbers: 16000 becomes 00 00 3e 80.
void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int byte = 0; byte < 4; ++byte) bytes[at + byte] = static_cast<char>(value >> (24 - 8 * byte));
}

/// The same picture with its header claiming another height. Its data still holds the old rows, and
/// the header's checksum is made anew, so only the size gives it away.
std::string withClaimedHeight(std::string png, std::uint32_t height) {
    // Offsets in a PNG file: 8 bytes of signature and 4 of length come before the header's type.
    // The checksum covers the type and the header's data, bytes 12 to 28, and follows them.
    constexpr std::size_t kType = 12, kHeight = 20, kChecksum = 29;
    putBigEndian(png, kHeight, height);
    std::uint32_t crc = ~0u;
    for (std::size_t at = kType; at < kChecksum; ++at) {
        crc ^= static_cast<unsigned char>(png[at]);
        // One step of CRC-32, lowest bit first. The subtraction gives a mask of all ones when that
        // bit is set and zero otherwise, so the polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    putBigEndian(png, kChecksum, ~crc);
    return png;
}

// The peak never falls while the process runs, so a difference between two readings shows just
// what went beyond the earlier peak. Linux gives it in kilobytes.
long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A side of 4096 is still allowed and 4097 is not, whichever side it is. A refused picture leaves
// a sprite without size and one line in the log.
TEST_F(Drawing, PicturesLargerThanAnyTheGameUsesAreRefusedUnread) {
    struct Picture {
        const char* name;
        int width, height;
        bool loads;
    };
    for (const Picture& picture :
         {Picture{"widest.png", 4096, 10, true}, Picture{"too wide.png", 4097, 10, false},
          Picture{"too tall.png", 10, 4097, false}}) {
        writePicture(picture.name, {picture.width, picture.height, kRed});
        Node* sprite = scene->addChild(make<Sprite>(picture.name));
        sprite->setPosition({50, 50});
        EXPECT_EQ(sprite->size().width, picture.loads ? picture.width : 0) << picture.name;
    }

    // A gigabyte of pixels claimed in a few bytes: the decoder would make room for them all.
    folder.write("huge.png", withClaimedHeight(bare.canvas().encode({16000, 1, kRed}), 16000));
    // At under 500 bytes the file is far below the limit on file size, so it has to be the claimed
    // size that gets it refused. 16000 × 16000 pixels of 4 bytes would take 1,024 MB, ten times
    // the growth allowed below.
    ASSERT_LT(std::filesystem::file_size(folder.path() / "huge.png"), 500u);
    const long peakBefore = peakKilobytes();
    EXPECT_EQ(scene->addChild(make<Sprite>("huge.png"))->size(), Size{});
    EXPECT_LT(peakKilobytes() - peakBefore, 100'000);

    EXPECT_EQ(drawnAt(50, 50), kRed);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("\"too wide.png\""), HasSubstr("\"too tall.png\""),
                                    HasSubstr("\"huge.png\"")));
}

// The burst sends out three particles at once, each living 2 seconds. At speed 50 they rise from
// (20, 20) to (20, 70) in the first second, and the white dot takes their green.
TEST_F(Drawing, ParticlesFlyStayBehindTheirEmitterAndFinish) {
    writePicture("dot.png", {4, 4, {255, 255, 255, 255}});
    folder.write("jet.plist", R"(<plist><dict>
        <key>texture</key><string>dot.png</string> <key>colors</key><array><string>#00ff00</string></array>
        <key>burst</key><integer>3</integer> <key>duration</key><real>0</real> <key>life</key><real>2</real>
        <key>speed</key><real>50</real> <key>startSize</key><real>10</real></dict></plist>)");
    ParticleSystem* jet = scene->addChild(make<ParticleSystem>("jet.plist"));
    jet->setPosition({20, 20});
    wait(1);
    // Particles already in flight must stay where they are when the emitter moves away.
    jet->setPosition({1000, 1000});
    EXPECT_EQ(jet->particleCount(), 3);
    EXPECT_EQ(drawnAt(20, 70), kGreen);
    wait(2);
    EXPECT_EQ(jet->particleCount(), 0);
    // A finished system stays in the scene unless it was told to leave.
    EXPECT_THAT(scene->children(), SizeIs(1));

    jet->restart();
    jet->setRemoveWhenFinished(true);
    wait(1);
    EXPECT_EQ(jet->particleCount(), 3);
    wait(2);
    // The scene has let go of the system by now, so the test looks at the scene's children and no
    // longer at jet.
    EXPECT_THAT(scene->children(), IsEmpty());
}

}  // namespace
}  // namespace stagekit
