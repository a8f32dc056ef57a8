#include "scene/Stage.h"

#include <array>
#include <cassert>
#include <cmath>
#include <mutex>

#include "scene/App.h"
#include "scene/RoundFade.h"

namespace stagekit {
namespace {

Stage* currentStage = nullptr;
thread_local bool isGameThread = false;

/// Pixels taken to the graphics card in one frame before they are needed: two pictures of window size.
constexpr std::size_t kUploadsPerFrame = 8 << 20;
/// Render targets of the window's size kept ready. A software renderer takes 1 to 3 ms to make one, and
/// a screen that keeps what wears away in covers may bake four as it is built.
constexpr int kReadyTargets = 4;

std::mutex mailboxLock;
std::vector<std::function<void()>> mailbox;

std::vector<std::function<void()>> emptyMailbox() {
    const std::lock_guard lock(mailboxLock);
    return std::exchange(mailbox, {});
}

/// Clearing takes the whole window, bars and all, so the frame gets its black from a shape.
void blacken(Canvas& canvas, Size frame) {
    constexpr Pixel kBlack = Pixel::of({0, 0, 0});
    const std::array<Vertex, 4> corners{Vertex{{0, 0}, kBlack, {}}, Vertex{{frame.width, 0}, kBlack, {}},
                                        Vertex{{frame.width, frame.height}, kBlack, {}},
                                        Vertex{{0, frame.height}, kBlack, {}}};
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    canvas.draw(nullptr, kReplace, corners, kTriangles);
}

Size wholeUnits(Size size) {
    return {std::floor(size.width), std::floor(size.height)};
}

}  // namespace

Stage& stage() {
    assert(currentStage && isGameThread);
    return *currentStage;
}

void runOnGameThread(std::function<void()> work) {
    if (isGameThread) return work();
    const std::lock_guard lock(mailboxLock);
    mailbox.push_back(std::move(work));
}

Stage::Stage(Platform platform)
    : platform_(std::move(platform)),
      textures_(platform_.files),
      settings_(files().writableDirectory() / "settings.xml"),
      chance_(platform_.seed),
      decorativeChance_(~platform_.seed) {
    assert(!currentStage);
    currentStage = this;
    isGameThread = true;
}

Stage::~Stage() {
    if (running_) running_->leaveStage();
    currentStage = nullptr;
    isGameThread = false;
}

void Stage::openView(const std::string& name) {
    canvas_ =
        platform_.openView(name, App::current() ? App::current()->contextAttributes() : ContextAttributes{});
    textures_.drawOn(*canvas_);
}

Size Stage::windowSize() const {
    return designSize_ == Size{} && canvas_ ? canvas_->size() : designSize_;
}

void Stage::roundFadeTo(Ref<Scene> scene, float seconds) {
    if (!scene) return;
    // Whoever asked for the scene that loses may still be at work in it.
    if (next_) keepUntilFrameEnds(next_);
    next_ = std::move(scene);
    nextFadeSeconds_ = seconds;
    if (!running_) changeScene();
}

bool Stage::isInTransition() const {
    return dynamic_cast<const RoundFade*>(running_.get()) != nullptr;
}

void Stage::advance() {
    for (const auto& work : emptyMailbox()) work();
    if (isPaused_) return;

    textures_.finishDecoded(kUploadsPerFrame);
    // A render target as large as the window is the one asked for most, often several in one frame.
    // Making one would slow a fade, and the screen that it brings may want to take them all.
    if (hasView() && !isInTransition()) {
        textures_.keepTargetsReady(wholeUnits(windowSize()), kReadyTargets);
        textures_.continueLoadingAhead();
    }
    changeScene();
    ++frameNumber_;
    moveNodes();
    changeScene();
    removed_.clear();
}

// Callbacks may rebuild the tree, so who moves in this frame is settled before the first of them runs.
void Stage::moveNodes() {
    if (!running_) return;
    running_->visitInDrawingOrder([this](Node& node) {
        if (node.hasMotion()) moving_.emplace_back(&node);
    });
    const Frame frame{frameNumber_, frameInterval_};
    for (const Ref<Node>& node : moving_) node->actions_.advance(*node, frame);
    for (const Ref<Node>& node : moving_) node->timers_.advance(*node, frame);
    moving_.clear();
}

void Stage::changeScene() {
    auto* fade = dynamic_cast<RoundFade*>(running_.get());
    if (fade && (next_ || fade->isOver())) install(fade->releaseIncoming());
    if (!next_) return;

    Ref<Scene> next = std::move(next_);
    if (running_ && nextFadeSeconds_ > 0)
        next = make<RoundFade>(nextFadeSeconds_, std::exchange(running_, nullptr), next);
    install(std::move(next));
}

void Stage::install(Ref<Scene> scene) {
    if (running_) running_->leaveStage();
    running_ = std::move(scene);
    running_->enterStage();
    input_.setScene(isInTransition() ? nullptr : running_.get());
    textures_.dropUnused();
}

void Stage::draw() {
    // Before the clear, which paints over it.
    firstDraws_.drawNext(*canvas_);
    canvas_->aimAt(nullptr);
    const Rect frame = canvas_->frame();
    const bool hasBars = frame != Rect::of(canvas_->size());
    canvas_->clear(Pixel::of(hasBars ? barColor_ : Color{0, 0, 0}));
    if (hasBars) blacken(*canvas_, frame.size());
    if (!running_) return;
    if (!painter_ || !painter_->paintsOnto(*canvas_, windowSize(), frame.size())) {
        painter_.emplace(*canvas_, windowSize(), frame.size());
    }
    running_->paint(*painter_);
    painter_->finish();
}

Ref<Texture> loadTexture(const std::string& name) {
    return stage().textures().load(name);
}

Ref<Texture> textureOf(const std::string& name, const Image& image) {
    return make<Texture>(stage().textures(), name, image);
}

}  // namespace stagekit
