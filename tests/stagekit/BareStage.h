/*
 * Runs a small stage offscreen for tests that need drawing and time but no game, and teaches the
 * test library to print and compare its points and pixels. The fixture opens a view, shows an
 * empty scene and collects log lines. Tests add nodes to the scene, advance it frame by frame and
 * read pixels back from the canvas.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/Log.h"
#include "motion/Actions.h"
#include "scene/Sprite.h"
#include "scene/Stage.h"
#include "sdl/Window.h"
#include "support/Journal.h"
#include "support/ScratchDirectory.h"

namespace stagekit {

// The test library finds these printers by the argument's namespace, so they have to stay in
// stagekit.
inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Rect& box, std::ostream* out) {
    *out << '[' << box.x << ", " << box.y << ", " << box.width << " x " << box.height << ']';
}

inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << formatted("rgba(%d, %d, %d, %d)", pixel.red, pixel.green, pixel.blue, pixel.alpha);
}

MATCHER_P(IsAbout, point, testing::PrintToString(point)) {
    return distance(arg, point) < 0.01f;
}

// The limit is on the sum over four channels: {253, 1, 1, 255} still looks like pure red, with 2 +
// 1 + 1 = 4, but two off in three channels does not.
MATCHER_P(LooksLike, pixel, testing::PrintToString(pixel)) {
    return std::abs(arg.red - pixel.red) + std::abs(arg.green - pixel.green) +
               std::abs(arg.blue - pixel.blue) + std::abs(arg.alpha - pixel.alpha) <=
           4;
}

/// A stage of 100 × 100 units and pixels with one empty scene, no game, and a scratch folder for assets.
/// Another window size gives a frame of the window's own shape, unless it is given one.
class BareStage : public testing::Test {
protected:
    static constexpr Pixel kRed{255, 0, 0, 255};
    static constexpr Pixel kGreen{0, 255, 0, 255};
    static constexpr Pixel kBlack{0, 0, 0, 255};

    explicit BareStage(Size window = {100, 100}, Size shape = {})
        : bare({.openView = [=](const auto& name,
                                const auto& bits) { return sdl::openOffscreen(name, bits, window, shape); },
                .files = files,
                .audio = silence,
                .host = host,
                .language = "en"}) {
        setLogSink([this](LogLevel, std::string_view, const std::string& line) { logged.push_back(line); });
        bare.openView("test");
        bare.setDesignSize({100, 100});
        bare.replaceScene(scene);
    }
    // The sink captures this fixture, so it must be replaced before the list it writes to is
    // destroyed.
    ~BareStage() override { setLogSink({}); }

    void wait(double seconds) {
        // Time passes in whole frames of a sixtieth of a second, rounded: 0.25 seconds is 15
        // frames.
        for (auto frames = std::lround(seconds * 60); frames > 0; --frames) bare.advance();
    }
    void nextFrame() { bare.advance(); }

    static Ref<Sprite> square(int side, Vec2 position, Pixel fill = kRed) {
        auto sprite = make<Sprite>(textureOf("square", Image(side, side, fill)));
        sprite->setPosition(position);
        return sprite;
    }
    void writePicture(const std::string& name, const Image& image) {
        folder.write(name, bare.canvas().encode(image));
    }

    // Counts y from the bottom, as the stage does, while image rows count from the top: in a
    // picture 100 high, y = 0 is row 99.
    static Pixel at(const Image& image, int x, int y) { return image.at(x, image.height - 1 - y); }
    Pixel drawnAt(int x, int y) {
        bare.draw();
        return at(bare.canvas().read(), x, y);
    }

    std::vector<std::string> logged;
    // Members are built in this order whatever the constructor's list says. The stage is given
    // files, audio and host, so it has to come after them, as the files come after the folder and
    // the host after the journal.
    tovaline::ScratchDirectory folder;
    Files files{folder.path(), folder.path()};
    Audio silence;
    tovaline::Journal journal;
    tovaline::RecordedHost host{journal};
    Stage bare;
    Ref<Scene> scene = make<Scene>();
};

}  // namespace stagekit
