#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Letterbox.h"
#include "core/Random.h"
#include "drawing/FirstDraws.h"
#include "drawing/Painter.h"
#include "drawing/Texture.h"
#include "input/Dispatcher.h"
#include "scene/Layer.h"
#include "scene/Pictures.h"
#include "services/Audio.h"
#include "services/Files.h"
#include "services/Host.h"
#include "services/Settings.h"

namespace stagekit {

/// All that reaches the game from outside, apart from time and input. It must outlive the stage.
struct Platform {
    /// Opens the window. Throws `std::runtime_error`, with a line for the user, when there can be none.
    std::function<std::unique_ptr<Canvas>(const std::string& name, const ContextAttributes&)> openView;
    Files& files;
    Audio& audio;
    Host& host;
    /// The device's two-letter language code; empty when unknown.
    std::string language;
    std::uint32_t seed = 0;
};

/// Runs one scene at a time, a frame for each call of `advance`. It never looks at a clock, so the same
/// seed and the same touches give the same game. There is one stage at a time: see `stage()`.
class Stage {
public:
    explicit Stage(Platform platform);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The window.
    bool hasView() const { return canvas_ != nullptr; }
    void openView(const std::string& name);
    Canvas& canvas() { return *canvas_; }
    /// From now on the window measures `size` design units, stretched over its frame to fit exactly.
    void setDesignSize(Size size) { designSize_ = size; }
    /// In design units once they are set, in pixels before.
    Size windowSize() const;
    /// The colour of the bars beside the frame, where the window has another shape.
    void setBarColor(Color color) { barColor_ = color; }
    /// Where the window shows the design space.
    Letterbox letterbox() const { return {canvas_->frame(), windowSize()}; }

    // Scenes change between frames. Of several changes the last one wins; a null scene is ignored.
    void replaceScene(Ref<Scene> scene) { roundFadeTo(std::move(scene), 0); }
    /// No new touch and no key is delivered while the fade runs.
    void roundFadeTo(Ref<Scene> scene, float seconds);
    /// During a fade, the fade. Null before the first scene.
    Scene* runningScene() const { return running_.get(); }
    bool isInTransition() const;

    // Time.
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    /// Whether the frame loop logs its frame rate.
    bool showsFrameStatistics() const { return showsFrameStatistics_; }
    void setFrameStatistics(bool shown) { showsFrameStatistics_ = shown; }
    void pause() { isPaused_ = true; }
    void resume() { isPaused_ = false; }
    bool isPaused() const { return isPaused_; }

    /// Runs the calls from other threads, then one frame of actions and timers.
    void advance();
    /// Draws the running scene into the window, for the caller to present.
    void draw();

    // Services.
    Dispatcher& input() { return input_; }
    TextureCache& textures() { return textures_; }
    Settings& settings() { return settings_; }
    Files& files() const { return platform_.files; }
    Audio& audio() const { return platform_.audio; }
    Host& host() const { return platform_.host; }
    const std::string& deviceLanguage() const { return platform_.language; }
    Random& chance() { return chance_; }
    /// For what only decorates, so that retouching a sparkle does not change the game that a seed gives.
    Random& decorativeChance() { return decorativeChance_; }

private:
    friend class Node;

    std::uint64_t frameNumber() const { return frameNumber_; }
    std::uint64_t nextNodeId() { return ++lastNodeId_; }
    void keepUntilFrameEnds(Ref<Node> node) { removed_.push_back(std::move(node)); }

    void changeScene();
    void install(Ref<Scene> scene);
    void moveNodes();

    // The canvas comes before all that holds its bitmaps, so that it is destroyed after them.
    Platform platform_;
    std::unique_ptr<Canvas> canvas_;
    FirstDraws firstDraws_;
    TextureCache textures_;
    Settings settings_;
    Dispatcher input_;
    Random chance_;
    Random decorativeChance_;
    Size designSize_;
    Color barColor_{0, 0, 0};

    Ref<Scene> running_;
    Ref<Scene> next_;
    float nextFadeSeconds_ = 0;
    std::vector<Ref<Node>> removed_;
    std::vector<Ref<Node>> moving_;
    // Kept from frame to frame for the room it has made; it holds nothing between frames.
    std::optional<Painter> painter_;

    double frameInterval_ = 1.0 / 60;
    std::uint64_t frameNumber_ = 0;
    std::uint64_t lastNodeId_ = 0;
    bool showsFrameStatistics_ = true;
    bool isPaused_ = false;
};

/// The stage. Only the thread that made it, the game's thread, may use it.
Stage& stage();

inline Audio& audio() {
    return stage().audio();
}

inline Settings& settings() {
    return stage().settings();
}

inline Random& chance() {
    return stage().chance();
}

/// The one door for other threads. On the game's thread `work` runs at once; from any other, or while
/// there is no stage yet, it runs before the next frame.
void runOnGameThread(std::function<void()> work);

}  // namespace stagekit
