#pragma once

#include <chrono>
#include <optional>

#include "scene/Stage.h"
#include "shell/ShellApplication.h"
#include "support/Journal.h"
#include "support/ScratchDirectory.h"

namespace tovaline {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

inline constexpr Seconds kOneFrame{1.0 / 60};

enum class Place { Title, Levels, Salon, Spa, Treatment, Makeup, DressUp };

struct PlayerOptions {
    std::filesystem::path data = {};  // empty: a fresh temporary directory
    std::filesystem::path assets = TOVALINE_SOURCE_ASSETS;
    std::uint32_t seed = 1;
    std::string locale = "en";
    Size window{768, 1280};
};

/// Launches the real game with no display and plays it with one finger. Its clock moves only when told
/// to, and nothing is drawn unless asked for. Points are in the window's design units. There can be one
/// player at a time; `stage()` is its stage.
class Player {
public:
    explicit Player(const PlayerOptions& options = {});
    ~Player();

    // Single events. No time passes.
    Player& down(Vec2 point);
    Player& move(Vec2 point);
    Player& up(Vec2 point);
    Player& key(int code = kBackKey);
    Player& background();
    Player& foreground();
    Player& banner(const std::string& text);

    Player& wait(Seconds time);
    /// Seconds since the launch.
    double now() const { return journal_.now; }

    // Gestures. Every event is followed by one frame. A picture stands for the middle of the topmost
    // node that shows it on screen; when there is none, the gesture throws.
    Player& tap(Vec2 point) { return press(point).lift(); }
    Player& tap(std::string_view picture) { return tap(whereIs(picture)); }
    Player& press(Vec2 point) { return down(point).wait(kOneFrame); }
    Player& pick(std::string_view picture) { return press(whereIs(picture)); }
    /// In a straight line, at most `step` units a move.
    Player& dragTo(Vec2 point, float step = 20);
    /// To and fro about a point, from `centre - reach` to `centre + reach`.
    Player& rub(Vec2 centre, int moves, Vec2 reach = {6, 0});
    Player& hold(Seconds time) { return wait(time); }
    Player& lift() { return up(finger_).wait(kOneFrame); }
    Vec2 finger() const { return finger_; }

    /// From the splash, the title or the level screen, taps its way to a place. It stops after the first
    /// frame that the place spends on the stage, which may be a frame of the fade to it.
    Player& arriveAt(Place place);
    /// The same, and then waits until the place takes touches and keys. Forgets the events on the way.
    Player& open(Place place);

    // What is on the stage.
    /// The class of the running screen, or "transition".
    std::string screen() const;
    /// The running screen's layer; during a fade, the new screen's.
    Node& layer() const;
    /// From the coordinates of that layer, which most screens squash, to the window's.
    Vec2 onLayer(Vec2 point) const { return layer().toWindow().apply(point); }
    /// All the nodes of that screen with the picture, hidden or not, in drawing order.
    std::vector<Node*> findAll(std::string_view picture) const;
    /// The first of them. Throws when there is none.
    Node& find(std::string_view picture) const;
    /// Those of them that are visible, not transparent, and have some area inside the window.
    std::vector<Node*> shown(std::string_view picture) const;
    bool sees(std::string_view picture) const { return !shown(picture).empty(); }
    Vec2 whereIs(std::string_view picture) const;

    /// Draws a frame and waits until it is finished.
    void draw();
    Image screenshot();
    /// Throws when the file cannot be written.
    void saveScreenshot(const std::filesystem::path& file);
    /// The pixel of a screenshot, or of a picture of the screen's shape, at a point of the window.
    static Pixel pixelAt(const Image& screenshot, Vec2 point);

    // What has happened since the launch, or since `forget`.
    const std::vector<Event>& events() const { return journal_.events; }
    std::vector<std::string> names(Event::Kind kind) const;
    std::vector<std::string> heard() const { return names(Event::Effect); }
    std::vector<std::string> hostCalls() const { return names(Event::HostCall); }
    std::vector<std::string> logged() const { return names(Event::Log); }
    Player& forget();

    std::vector<std::string> playingEffects() const { return audio_.playingEffects(); }
    std::vector<std::string> playingLoops() const { return audio_.playingLoops(); }
    /// Every asset reported since the launch. It is never forgotten.
    const std::vector<std::string>& missing() const { return missing_; }
    RecordedHost& host() { return host_; }

    /// Called after every frame, for a benchmark that wants each one drawn.
    std::function<void()> afterEachFrame;

private:
    void waitForInput();
    void waitForNextScreen();

    ScratchDirectory scratch_;
    Journal journal_;
    Files files_;
    RecordedAudio audio_{journal_, files_};
    RecordedHost host_{journal_};
    std::vector<std::string> missing_;
    ShellApplication application_;
    std::optional<Stage> stage_;
    Vec2 finger_;
};

}  // namespace tovaline
