/*
 * Builds the game on an offscreen window and drives it through the stage's input. Touches and keys
 * are delivered at once, while time passes only in wait, which moves the clock, the sounds and the
 * stage one frame at a time. Navigation is made of the same touches, with polling between them
 * that throws after ten simulated seconds without progress. Lookups walk the current layer, so
 * what they find holds only for the present frame.
 */
#include "support/Player.h"

#include <cxxabi.h>

#include <stdexcept>

#include "bridge/demoClass.h"
#include "core/Log.h"
#include "kit/Layout.h"
#include "sdl/Window.h"

namespace tovaline {
namespace {

/// No screen keeps a player waiting this long.
constexpr Seconds kPatience = 10s;
/// The slowest activity takes touches this long after it opens.
constexpr Seconds kActivityStart = 5.6s;

// The default serves DressUp. Title and Levels would land there too, but arriveAt deals with both
// before it asks for an icon.
const char* iconOf(Place activity) {
    switch (activity) {
        case Place::Salon: return "levelscreen_hair_salon.png";
        case Place::Spa: return "levelscreen_spa.png";
        case Place::Treatment: return "levelscreen_treatment.png";
        case Place::Makeup: return "levelscreen_makeup.png";
        default: return "levelscreen_dressup.png";
    }
}

std::string classNameOf(const Node& node) {
    // The demangler allocates with malloc, so the name must be released with free, not delete.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string qualified = name.get();
    // For tovaline::MainScreen this keeps MainScreen. Without a colon, rfind gives npos, and
    // adding 1 wraps to 0, which keeps the whole name.
    return qualified.substr(qualified.rfind(':') + 1);
}

}  // namespace

// The scratch directory is declared before files_, so its path exists when files_ is built. The
// log sink and the missing-file handler are set before the stage, so that the launch is recorded
// as well.
Player::Player(const PlayerOptions& options)
    : files_(options.assets, options.data.empty() ? scratch_.path() : options.data) {
    setLogSink([this](LogLevel, std::string_view, const std::string& line) {
        journal_.write({.kind = Event::Log, .name = line});
    });
    files_.onMissing = [this](const std::string& name) {
        journal_.write({.kind = Event::Missing, .name = name});
        missing_.push_back(name);
    };
    // The window size is copied because the options may be gone by the time a view is opened.
    const auto openView = [size = options.window](const std::string& name,
                                                  const ContextAttributes& attributes) {
        return sdl::openOffscreen(name, attributes, size, kScreenShape);
    };
    stage_.emplace(Platform{openView, files_, audio_, host_, options.locale, options.seed});
    application_.launch();
}

// The stage goes first, while the files, sounds and host it was given still exist. The sink is
// cleared after it, so lines logged on the way down still reach the journal, and before the
// members go, because the sink holds this.
Player::~Player() {
    stage_.reset();
    setLogSink({});
}

// The point is remembered, as in move and up, so that lift and dragTo can start from it.
Player& Player::down(Vec2 point) {
    stage().input().touchDown(finger_ = point);
    return *this;
}

Player& Player::move(Vec2 point) {
    stage().input().touchMove(finger_ = point);
    return *this;
}

Player& Player::up(Vec2 point) {
    stage().input().touchUp(finger_ = point);
    return *this;
}

Player& Player::key(int code) {
    stage().input().keyUp(code);
    return *this;
}

Player& Player::background() {
    application_.enterBackground();
    return *this;
}

Player& Player::foreground() {
    application_.enterForeground();
    return *this;
}

Player& Player::banner(const std::string& text) {
    hostCallbacks::ScaleMyView(text.c_str());
    return *this;
}

// Time is rounded to whole frames: 1.1 s is 66 frames, and less than half a frame is none.
Player& Player::wait(Seconds time) {
    for (auto frames = std::llround(time / kOneFrame); frames > 0; --frames) {
        // The clock is computed from the frame number instead of being summed, so rounding errors
        // do not pile up: the sixtieth frame gives exactly 1. It moves before the stage does, so
        // events carry the time of their own frame.
        journal_.now = (std::round(journal_.now / kOneFrame.count()) + 1) / 60;
        // Sounds advance before the stage, so an effect that starts in this frame loses none of
        // its length yet.
        audio_.advance(kOneFrame.count());
        stage().advance();
        if (afterEachFrame) afterEachFrame();
    }
    return *this;
}

// Expects the finger to be down already. 50 units with a step of 20 make 3 moves, at one third,
// two thirds and the end. The start is copied because move overwrites finger_, and the last move
// uses the point itself, so no rounding shifts it. A distance of 0 still makes one move.
Player& Player::dragTo(Vec2 point, float step) {
    const Vec2 from = finger_;
    const int moves = std::max(1, static_cast<int>(std::ceil(distance(from, point) / step)));
    for (int i = 1; i < moves; ++i)
        move(from + (point - from) * (static_cast<float>(i) / moves)).wait(kOneFrame);
    return move(point).wait(kOneFrame);
}

// Each move takes one frame, so 150 moves last 2.5 s. Even moves go to the near end and odd ones
// to the far end.
Player& Player::rub(Vec2 centre, int moves, Vec2 reach) {
    for (int i = 0; i < moves; ++i) move(i % 2 == 0 ? centre - reach : centre + reach).wait(kOneFrame);
    return *this;
}

void Player::waitForInput() {
    for (const double start = now(); !stage().input().isEnabled() || stage().isInTransition();
         wait(kOneFrame)) {
        if (Seconds(now() - start) > kPatience) throw std::runtime_error(screen() + " takes no input");
    }
}

// Compares ids, since the old layer may be gone by then. As layer() already gives the new screen
// during a fade, the loop ends when the fade begins, not when it is over.
void Player::waitForNextScreen() {
    const std::uint64_t leaving = layer().id();
    for (const double start = now(); layer().id() == leaving; wait(kOneFrame)) {
        if (Seconds(now() - start) > kPatience) throw std::runtime_error(screen() + " does not move on");
    }
    if (stage().isInTransition()) wait(kOneFrame);
}

// Each leg is taken only if its screen is the current one, which lets the walk begin at any of the
// three. From the splash to the salon it presses play_portrait.png, MainScreen_play.png and
// levelscreen_hair_salon.png.
Player& Player::arriveAt(Place place) {
    const auto leaveBy = [this](std::string_view button) {
        waitForInput();
        const Vec2 point = whereIs(button);
        down(point).up(point).waitForNextScreen();
    };
    const auto isAt = [this](std::string_view name) { return classNameOf(layer()) == name; };

    if (isAt("SplashActivity")) leaveBy("play_portrait.png");
    if (place == Place::Title) {
        if (!isAt("MainScreen")) leaveBy("levelscreen_home.png");
        return *this;
    }
    if (isAt("MainScreen")) leaveBy("MainScreen_play.png");
    if (place != Place::Levels) leaveBy(iconOf(place));
    return *this;
}

Player& Player::open(Place place) {
    arriveAt(place);
    if (place != Place::Title && place != Place::Levels) wait(kActivityStart);
    waitForInput();
    return forget();
}

std::string Player::screen() const {
    return stage().isInTransition() ? "transition" : classNameOf(layer());
}

// During a fade the running scene is the transition, and its second child is the scene coming in.
// The layer is the first child of the scene.
Node& Player::layer() const {
    constexpr std::size_t kIncoming = 1;
    const Node* scene = stage().runningScene();
    if (stage().isInTransition()) scene = scene->children()[kIncoming].get();
    return *scene->children().at(0);
}

std::vector<Node*> Player::findAll(std::string_view picture) const {
    std::vector<Node*> nodes;
    layer().visitInDrawingOrder([&](Node& node) {
        if (node.picture() == picture) nodes.push_back(&node);
    });
    return nodes;
}

Node& Player::find(std::string_view picture) const {
    const std::vector<Node*> nodes = findAll(picture);
    if (nodes.empty()) throw std::runtime_error(screen() + " has no " + std::string(picture));
    return *nodes.front();
}

std::vector<Node*> Player::shown(std::string_view picture) const {
    std::vector<Node*> nodes = findAll(picture);
    std::erase_if(nodes, [window = Rect::of(stage().windowSize())](const Node* node) {
        return !node->isShowing() || node->opacity() == 0 || !node->boxInWindow().intersects(window);
    });
    return nodes;
}

Vec2 Player::whereIs(std::string_view picture) const {
    const std::vector<Node*> nodes = shown(picture);
    if (nodes.empty()) throw std::runtime_error(screen() + " does not show " + std::string(picture));
    // The last node in drawing order lies on top, so it is the one a finger would meet. find takes
    // the first instead, and hidden nodes too.
    return nodes.back()->boxInWindow().centre();
}

void Player::draw() {
    stage().draw();
    stage().canvas().finish();
}

Image Player::screenshot() {
    stage().draw();
    return stage().canvas().read();
}

void Player::saveScreenshot(const std::filesystem::path& file) {
    const std::string png = stage().canvas().encode(screenshot());
    // Flushing inside the condition brings out write errors that would otherwise stay in the
    // buffer until the stream is destroyed.
    if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// The screen's shape is fitted into the image first, so the image may have another resolution than
// the window. Clamping keeps points on the far edges inside: with a width of 768, x = 768 reads
// column 767.
Pixel Player::pixelAt(const Image& screenshot, Vec2 point) {
    const Size pixels{static_cast<float>(screenshot.width), static_cast<float>(screenshot.height)};
    const Vec2 pixel = Letterbox(Letterbox::fit(kScreenShape, pixels), stage().windowSize()).toWindow(point);
    return screenshot.at(std::clamp(static_cast<int>(pixel.x), 0, screenshot.width - 1),
                         std::clamp(static_cast<int>(pixel.y), 0, screenshot.height - 1));
}

std::vector<std::string> Player::names(Event::Kind kind) const {
    std::vector<std::string> names;
    for (const Event& event : events()) {
        if (event.kind == kind) names.push_back(event.name);
    }
    return names;
}

// Only the events go. The clock, the voices and missing_ stay, so an effect started earlier still
// counts as playing.
Player& Player::forget() {
    journal_.events.clear();
    return *this;
}

}  // namespace tovaline
