#include "sdl/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/Log.h"
#include "scene/Stage.h"
#include "sdl/Controls.h"

namespace stagekit::sdl {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Keeps the game's time in step with the wall's, whatever the display's rate.
class Pacer {
public:
    /// Sleeps until the next frame is due and tells how many are. A slow machine draws fewer frames and
    /// plays at the same speed; after a long stall the game goes on from where it was.
    int awaitFrames(double seconds) {
        constexpr Clock::rep kMostAtOnce = 4;
        const auto interval =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        std::this_thread::sleep_until(due_);
        const Clock::rep frames = 1 + (Clock::now() - due_) / interval;
        due_ += frames * interval;
        return static_cast<int>(std::min(frames, kMostAtOnce));
    }

private:
    Clock::time_point due_ = Clock::now();
};

class FrameCounter {
public:
    void count() {
        ++frames_;
        if (Clock::now() - since_ < 1s) return;
        logDebug("%d frames a second", std::exchange(frames_, 0));
        since_ = Clock::now();
    }

private:
    int frames_ = 0;
    Clock::time_point since_ = Clock::now();
};

}  // namespace

void runFrameLoop() {
    Controls controls;
    Pacer pacer;
    FrameCounter statistics;
    for (;;) {
        const int frames = pacer.awaitFrames(stage().frameInterval());
        if (!controls.poll()) return;
        for (int frame = 0; frame < frames; ++frame) stage().advance();
        if (stage().isPaused()) continue;
        stage().draw();
        stage().canvas().present();
        if (stage().showsFrameStatistics()) statistics.count();
    }
}

}  // namespace stagekit::sdl
