// A picture that newer opaque drawing of its batch hides is left out, and nothing that shows ever is.
#include <sched.h>

#include <atomic>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "core/Crew.h"
#include "drawing/CoverGrid.h"
#include "drawing/Painter.h"
#include "stagekit/BareStage.h"
#include "support/PixelDifference.h"

namespace stagekit {
namespace {

using namespace testing;

/// Takes the place of the window and notes the tint of every corner drawn, and how much each tint covers.
/// It also notes how many batches it had been given each time it was told to start on them, and the tint
/// of each triangle in the order drawn.
class TintRecorder : public Canvas {
public:
    std::vector<int> startedAfter;
    std::vector<Pixel> triangles;

    bool drew(Pixel tint) const { return tints_.contains(packed(tint)); }
    /// The boxes that drawing was kept to, as left, top, right and bottom.
    using Box = std::array<float, 4>;
    const std::set<Box>& boxes() const { return boxes_; }
    /// The boxes that a tint was drawn in.
    std::set<Box> boxesOf(Pixel tint) const {
        return boxesOf_.contains(packed(tint)) ? boxesOf_.at(packed(tint)) : std::set<Box>{};
    }
    float areaOf(Pixel tint) const { return areas_.contains(packed(tint)) ? areas_.at(packed(tint)) : 0; }

    Size size() const override { return {100, 100}; }
    Rect frame() const override { return {0, 0, 100, 100}; }
    std::unique_ptr<Bitmap> upload(const Image&) override { return nullptr; }
    std::unique_ptr<Bitmap> makeTarget(int, int) override { return nullptr; }
    std::unique_ptr<Bitmap> makeBlank(int, int) override { return nullptr; }
    void update(Bitmap&, int, int, const Image&) override {}
    void aimAt(Bitmap*) override {}
    void clear(Pixel) override {}
    void draw(Bitmap*, Blend, std::span<const Vertex> vertices, std::span<const int> corners) override {
        ++batches_;
        for (const int corner : corners) tints_.insert(packed(vertices[corner].tint));
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            triangles.push_back(vertices[corners[i]].tint);
            const Vec2 a = vertices[corners[i]].position;
            const Vec2 b = vertices[corners[i + 1]].position;
            const Vec2 c = vertices[corners[i + 2]].position;
            areas_[packed(vertices[corners[i]].tint)] +=
                std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
    }
    void draw(Bitmap* bitmap, Blend blend, std::span<const Vertex> vertices, std::span<const int> corners,
              const Rect& within) override {
        draw(bitmap, blend, vertices, corners);
        for (const int corner : corners) boxesOf_[packed(vertices[corner].tint)].insert(key(within));
        boxes_.insert(key(within));
    }
    Image read() override { return {}; }
    void startDrawing() override { startedAfter.push_back(batches_); }
    void finish() override {}
    void present() override {}
    Image decode(const std::filesystem::path&) override { return {}; }
    Size measurePng(std::string_view) override { return {}; }
    Image decodePng(std::string_view) override { return {}; }
    void releaseThread() override {}
    std::string encode(const Image&) override { return {}; }
    Image letter(const std::string&, const std::filesystem::path&, float) override { return {}; }
    std::filesystem::path systemFont(const std::string&) override { return {}; }

private:
    static std::uint32_t packed(Pixel tint) {
        return tint.red << 24 | tint.green << 16 | tint.blue << 8 | tint.alpha;
    }
    static Box key(const Rect& box) { return {box.x, box.y, box.right(), box.top()}; }
    int batches_ = 0;
    std::set<Box> boxes_;
    std::map<std::uint32_t, std::set<Box>> boxesOf_;
    std::set<std::uint32_t> tints_;
    std::map<std::uint32_t, float> areas_;
};

/// How a cover is placed over a square at (50, 50), which is the same picture at half its size.
struct Cover {
    const char* name;
    Vec2 at = {50, 50};
    Vec2 scale = {1.5f, 1.5f};
    float rotation = 0;
    int opacity = kOpaque;
    Blend blend = kPaintOver;
    Color color = {};
};

struct Case {
    std::vector<Cover> covers;
    bool isHidden;
};

/// 24 × 24, opaque in the middle and fading to nothing over three pixels at its edge.
Image softDisc() {
    Image disc(24, 24);
    for (int row = 0; row < 24; ++row) {
        for (int column = 0; column < 24; ++column) {
            const float edge = 11 - std::hypot(column - 11.5f, row - 11.5f);
            const auto alpha = static_cast<std::uint8_t>(std::clamp(edge / 3, 0.0f, 1.0f) * kOpaque);
            disc.pixels[row * 24 + column] = {alpha, alpha, alpha, alpha};
        }
    }
    return disc;
}

/// What it holds is a pile however thin it lies, as foam is.
class Heap : public Node {
public:
    void draw(Painter& painter, const Transform&) const override { painter.expectPile(); }
};

struct Overdrawing : BareStage {
    static constexpr Color kSquare{0, 200, 0};
    static constexpr Pixel kWhite{255, 255, 255, 255};
    static constexpr Blend kAdd{BlendFactor::One, BlendFactor::One};

    /// 20 × 20 and opaque, but for a transparent frame one pixel wide. So the pixels at the edge of a
    /// cover are half transparent.
    static Image framed() {
        Image image(20, 20);
        for (int row = 1; row < 19; ++row) std::fill_n(image.pixels.begin() + row * 20 + 1, 18, kWhite);
        return image;
    }

    Sprite* add(const Cover& cover, const Ref<Texture>& texture) {
        Sprite* sprite = scene->addChild(make<Sprite>(texture));
        sprite->setPosition(cover.at);
        sprite->setScale(cover.scale.x, cover.scale.y);
        sprite->setRotation(cover.rotation);
        sprite->setOpacity(cover.opacity);
        sprite->setBlend(cover.blend);
        sprite->setColor(cover.color);
        return sprite;
    }
    /// The square first, then the covers. Only a deep pile is searched, so a stack of the picture lies
    /// under all of them.
    Sprite* build(const std::vector<Cover>& covers, const Ref<Texture>& squareTexture) {
        for (const Ref<Node>& child : std::vector(scene->children())) child->removeFromParent();
        for (int i = 0; i < 40; ++i) add({"the stack", {50, 50}, {5, 5}}, picture);
        Sprite* square = add({"the square", {50, 50}, {0.5f, 0.5f}}, squareTexture);
        square->setColor(kSquare);
        for (const Cover& cover : covers) add(cover, picture);
        return square;
    }
    bool isDrawn(const Sprite& sprite) {
        TintRecorder recorder;
        {
        Painter painter(recorder, {100, 100}, {100, 100});
        scene->paint(painter);
    }
        return recorder.drew(Pixel::of(sprite.color(), sprite.opacity()));
    }
    /// Whether the window shows any of the square. A picture of its own puts it in a batch of its own,
    /// where nothing is left out.
    bool shows(const std::vector<Cover>& covers) {
        Sprite* square = build(covers, textureOf("same", framed()));
        bare.draw();
        const Image with = bare.canvas().read();
        square->hide();
        bare.draw();
        return bare.canvas().read().pixels != with.pixels;
    }

    Ref<Texture> picture = textureOf("framed", framed());
};

// A pile is searched by a crew of threads, and what they found is used as soon as the search returns.
TEST(Crew, DoesEveryPartOnceAndReturnsOnlyWhenAllAreDone) {
    for (const int helpers : {0, 3}) {
        Crew crew(helpers);
        for (const int parts : {0, 1, 2, 7, 40}) {
            std::vector<std::atomic<int>> done(static_cast<std::size_t>(parts));
            crew.run(parts, [&](int part) {
                // The first part is the slowest, so the caller would see it unfinished if it did not wait.
                if (part == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ++done[static_cast<std::size_t>(part)];
            });
            for (int part = 0; part < parts; ++part) {
                EXPECT_EQ(done[static_cast<std::size_t>(part)], 1) << helpers << " helpers, part " << part;
            }
        }
    }
}

// Jobs of many quick parts follow each other at once, and no part of one is done twice or by the job before.
TEST(Crew, GivesEachJobOnlyItsOwnParts) {
    Crew crew(5);
    constexpr int kJobs = 2000;
    constexpr int kParts = 12;
    std::vector<std::array<std::atomic<int>, kParts>> done(kJobs);
    for (int job = 0; job < kJobs; ++job) {
        crew.run(kParts, [&done, job](int part) {
            ++done[static_cast<std::size_t>(job)][static_cast<std::size_t>(part)];
        });
    }
    int wrong = 0;
    for (const auto& parts : done) {
        for (const auto& count : parts) wrong += count == 1 ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0);
}

// A game given only some of the machine's cores searches its piles on no more of them than those.
TEST(Crew, CountsOnlyTheCoresThatTheProcessMayRunOn) {
    cpu_set_t given;
    ASSERT_EQ(sched_getaffinity(0, sizeof(given), &given), 0);
    EXPECT_EQ(usableCores(), CPU_COUNT(&given));
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    EXPECT_EQ(usableCores(), 1);
    EXPECT_EQ(sched_setaffinity(0, sizeof(given), &given), 0);
}

// A canvas of 100 × 70 pixels has 13 columns of blocks and 9 rows, the last of each only partly on it.
TEST(CoverGrid, ABlockIsFullWhenEveryPixelOfItOnTheCanvasIsCovered) {
    constexpr std::uint64_t kPastRight = ~0ull << 13;
    struct BlockCase {
        const char* name;
        std::vector<Rect> boxes;
        int row;
        int firstColumn;
        std::uint64_t full;
    };
    const std::vector<BlockCase> cases{
        {"nothing covered", {}, 0, 0, kPastRight},
        {"nothing covered, from two columns left of the canvas", {}, 0, -2, 0b11 | kPastRight << 2},
        {"the first two blocks", {{0, 0, 16, 8}}, 0, 0, 0b11 | kPastRight},
        {"all but the centres of the last column", {{0, 0, 15.4f, 8}}, 0, 0, 0b01 | kPastRight},
        {"the first two blocks in two halves",
         {{0, 0, 8, 4}, {0, 4, 16, 4}, {8, 0, 8, 4}},
         0,
         0,
         0b11 | kPastRight},
        {"all but one row", {{0, 0, 16, 7}}, 0, 0, kPastRight},
        {"the last column, half off the canvas", {{96, 8, 4, 8}}, 1, 0, kPastRight | 1ull << 12},
        {"the last row, partly off the canvas", {{0, 64, 8, 6}}, 8, 0, kPastRight | 1},
        {"from the second block on", {{0, 0, 16, 8}}, 0, 1, 0b1 | ~0ull << 12},
        {"below the canvas", {}, 9, 0, ~0ull},
    };
    CoverGrid grid({100, 70});
    for (const auto& [name, boxes, row, firstColumn, full] : cases) {
        for (const Rect& box : boxes) grid.cover(box);
        EXPECT_EQ(grid.fullBlocks(row, firstColumn), full) << name;
        grid.clear();
        EXPECT_EQ(grid.fullBlocks(0, 0), kPastRight) << name << ", once cleared";
    }
}

TEST_F(Overdrawing, ASquareIsLeftOutOnlyWhenNewerOpaqueDrawingHidesAllOfIt) {
    const std::vector<Case> cases{
        {{{"one large cover"}}, true},
        {{{"one that leaves its last column", {41.5f, 50}}}, false},
        {{{"one that just reaches it", {42.6f, 50}}}, true},
        {{{"the left half", {41.75f, 50}, {1, 1}}, {"the right half", {58.25f, 50}, {1, 1}}}, true},
        {{{"the left half", {41.75f, 50}, {1, 1}}, {"most of the right half", {59.25f, 50}, {1, 1}}}, false},
        // Once a cover is turned, the box around it holds the square before the cover itself does.
        {{{"a turned cover", {50, 50}, {0.9f, 0.9f}, 45}}, true},
        {{{"a smaller turned cover", {50, 50}, {0.7f, 0.7f}, 45}}, false},
        {{{"a cover turned by 30 degrees", {50, 50}, {0.85f, 0.85f}, 30}}, true},
        {{{"a smaller one turned by 30 degrees", {50, 50}, {0.7f, 0.7f}, 30}}, false},
        {{{"a tall narrow cover", {50, 50}, {0.75f, 3}}}, true},
        {{{"a low wide cover", {50, 50}, {3, 0.5f}}}, false},
        {{{"a faded cover", {50, 50}, {1.5f, 1.5f}, 0, 200}}, false},
        {{{"an added cover", {50, 50}, {1.5f, 1.5f}, 0, kOpaque, kAdd, {60, 60, 60}}}, false},
    };
    for (const auto& [covers, isHidden] : cases) {
        const char* name = covers.back().name;
        EXPECT_EQ(shows(covers), !isHidden) << name;
        EXPECT_EQ(isDrawn(*build(covers, picture)), !isHidden) << name;
    }
}

// A square and one cover lie two deep, far too thin to search, unless the painter is told to expect a
// pile, as foam tells it.
TEST_F(Overdrawing, ATwoDeepPileIsSearchedWhenThePainterExpectsOne) {
    const auto isSquareDrawn = [&](bool isPileExpected) {
        Sprite* square = build({{"one large cover"}}, picture);
        for (const Ref<Node>& child : std::vector(scene->children())) {
            if (child.get() != square && child->scale() == Vec2{5, 5}) child->removeFromParent();
        }
        TintRecorder recorder;
        {
            Painter painter(recorder, {100, 100}, {100, 100});
            if (isPileExpected) painter.expectPile();
            scene->paint(painter);
        }
        return recorder.drew(Pixel::of(kSquare));
    };
    EXPECT_TRUE(isSquareDrawn(false));
    EXPECT_FALSE(isSquareDrawn(true));
}

// The square lies from 45 to 55 across, and the cells of the canvas are 16 pixels wide. A cover that hides
// its columns up to 49 leaves it drawn in the cells from 48 on.
TEST_F(Overdrawing, ASquareThatShowsInPartIsDrawnOnlyWhereItMayShow) {
    const auto drawnArea = [&](const std::vector<Cover>& covers) {
        build(covers, picture);
        TintRecorder recorder;
        {
        Painter painter(recorder, {100, 100}, {100, 100});
        scene->paint(painter);
    }
        return recorder.areaOf(Pixel::of(kSquare));
    };
    const std::vector<Cover> cover{{"a cover of its left part", {36, 50}, {1.5f, 1.5f}}};
    const float whole = drawnArea({});
    const float part = drawnArea(cover);
    EXPECT_GT(part, whole * 0.5f);
    EXPECT_LT(part, whole * 0.8f);
    EXPECT_TRUE(shows(cover));
}

// The 40 pictures of the stack make a pile, in one batch. Pictures may share a bitmap, so the others are
// kept out of its batch by their blends.
TEST_F(Overdrawing, TheCanvasStartsOnABackdropAtOnceAndOnWhatLiesUnderAPileBeforeItIsSearched) {
    struct StartCase {
        const char* name;
        bool hasBackdrop;
        bool hasSmallPicture;
        std::vector<int> startedAfter;
    };
    const std::vector<StartCase> cases{
        {"a backdrop, a small picture and a pile", true, true, {1, 2}},
        {"a small picture and a pile", false, true, {1}},
        {"a backdrop and a pile", true, false, {1}},
    };
    for (const auto& [name, hasBackdrop, hasSmallPicture, startedAfter] : cases) {
        build({}, picture);
        if (hasSmallPicture) {
            add({"a small picture", {20, 20}, {1, 1}, 0, kOpaque, kAdd}, picture)->setZOrder(-1);
        }
        if (hasBackdrop) add({"a backdrop", {50, 50}, {5, 5}, 0, kOpaque, kReplace}, picture)->setZOrder(-2);
        TintRecorder recorder;
        {
            Painter painter(recorder, {100, 100}, {100, 100});
            scene->paint(painter);
        }
        EXPECT_EQ(recorder.startedAfter, startedAfter) << name;
    }
}

// Pictures side by side make no pile, so none is left out.
TEST_F(Overdrawing, ABatchOfManyTrianglesIsHandedOverInPartsInItsOrder) {
    for (const Ref<Node>& child : std::vector(scene->children())) child->removeFromParent();
    std::vector<Pixel> tints;
    for (int i = 0; i < 5000; ++i) {
        const Color color{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 7};
        const Vec2 at{1 + static_cast<float>(i % 100), 1 + static_cast<float>(i / 100) * 2};
        add({"one of many", at, {0.05f, 0.05f}}, picture)->setColor(color);
        tints.push_back(Pixel::of(color));
    }
    TintRecorder recorder;
    {
        Painter painter(recorder, {100, 100}, {100, 100});
        scene->paint(painter);
    }

    std::vector<Pixel> drawn = recorder.triangles;
    drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
    EXPECT_EQ(drawn, tints);
    EXPECT_EQ(recorder.triangles.size() % tints.size(), 0u);
    EXPECT_GE(recorder.startedAfter.size(), 2u);
    EXPECT_EQ(recorder.startedAfter.front(), 1);
}

TEST_F(Overdrawing, ASquareOverAnOlderCoverIsDrawn) {
    build({}, picture);
    Sprite* square = add({"the square", {50, 50}, {0.5f, 0.5f}}, picture);
    square->setColor(kSquare);
    EXPECT_TRUE(isDrawn(*square));
}

// Soft edges, sizes of every kind, turned or upright, each sprite in its own colour: whatever is left out
// or drawn only in part must leave the window as it was.
TEST_F(Overdrawing, APileLooksTheSameWithWhatItHidesLeftOut) {
    const Image disc = softDisc();
    constexpr int kDiscs = 1000;
    const Ref<Texture> one = textureOf("disc", disc);
    const Ref<Texture> other = textureOf("disc too", disc);
    const auto pile = [&](bool sharesPicture, bool isTurned) {
        for (const Ref<Node>& child : std::vector(scene->children())) child->removeFromParent();
        std::mt19937 chance(3);
        std::uniform_real_distribution<float> any(0, 1);
        for (int i = 0; i < kDiscs; ++i) {
            Sprite* sprite = scene->addChild(make<Sprite>(sharesPicture || i % 2 == 0 ? one : other));
            sprite->setPosition({30 + 40 * any(chance), 30 + 40 * any(chance)});
            sprite->setScale(0.4f + 0.5f * any(chance), 0.4f + 0.5f * any(chance));
            const float turn = 360 * any(chance);
            if (isTurned) sprite->setRotation(turn);
            sprite->setColor({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i % 200), 90});
        }
        bare.draw();
        return bare.canvas().read();
    };
    for (const bool isTurned : {true, false}) {
        const Image alone = pile(false, isTurned);
        const Image batched = pile(true, isTurned);
        EXPECT_EQ(batched.pixels, alone.pixels) << (isTurned ? "turned" : "upright");

        TintRecorder recorder;
        {
        Painter painter(recorder, {100, 100}, {100, 100});
        scene->paint(painter);
    }
        int drawn = 0;
        for (const Ref<Node>& child : scene->children()) drawn += recorder.drew(Pixel::of(child->color()));
        EXPECT_LT(drawn, kDiscs * 3 / 4);
    }
}

// A few hundred discs lie a few deep: too thin to cut, but foam expects a pile. Each disc is drawn only in
// the tiles where it may show, and the window must look as it does when none is left out.
TEST_F(Overdrawing, AThinPileIsDrawnOnlyInTheTilesWhereEachPictureMayShow) {
    const Ref<Texture> disc = textureOf("disc", softDisc());
    constexpr int kDiscs = 300;
    const auto pile = [&](bool isPileExpected) {
        for (const Ref<Node>& child : std::vector(scene->children())) child->removeFromParent();
        Node* heap = scene->addChild(isPileExpected ? make<Heap>() : make<Node>());
        std::mt19937 chance(5);
        std::uniform_real_distribution<float> any(0, 1);
        for (int i = 0; i < kDiscs; ++i) {
            Sprite* sprite = heap->addChild(make<Sprite>(disc));
            sprite->setPosition({8 + 84 * any(chance), 8 + 84 * any(chance)});
            sprite->setScale(0.4f + 0.5f * any(chance));
            sprite->setColor({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i % 200), 90});
        }
        bare.draw();
        return bare.canvas().read();
    };
    const Image whole = pile(false);
    const Image tiled = pile(true);
    // The same triangles in the same order: a software renderer may still round the odd pixel a shade the
    // other way, but a disc left out where it shows would change many, and by more.
    int changed = 0;
    int largest = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
        const int most = largestChannelDifference(tiled.pixels[i], whole.pixels[i]);
        largest = std::max(largest, most);
        changed += most > 0;
    }
    EXPECT_LE(largest, 1);
    EXPECT_LE(changed, 10);

    TintRecorder recorder;
    {
        Painter painter(recorder, {100, 100}, {100, 100});
        scene->paint(painter);
    }
    ASSERT_GT(recorder.boxes().size(), 1u);
    // Some disc that is drawn is kept out of a tile that its box reaches.
    const Ref<Node>& heap = scene->children().front();
    const bool isAnyKeptOut = std::ranges::any_of(heap->children(), [&](const Ref<Node>& child) {
        const std::set<TintRecorder::Box> drawnIn = recorder.boxesOf(Pixel::of(child->color()));
        const Rect box = child->box();
        const Rect inPixels{box.x, 100 - box.top(), box.width, box.height};
        return !drawnIn.empty() && std::ranges::any_of(recorder.boxes(), [&](const TintRecorder::Box& tile) {
                   const Rect within{tile[0], tile[1], tile[2] - tile[0], tile[3] - tile[1]};
                   return within.intersects(inPixels) && !drawnIn.contains(tile);
               });
    });
    EXPECT_TRUE(isAnyKeptOut);
}

}  // namespace
}  // namespace stagekit
