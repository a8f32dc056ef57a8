#include "scene/Decoder.h"

#include <algorithm>

namespace stagekit {
namespace {

/// Two decode any screen's pictures in less than half of the 0.1 s that the shortest fade hides it. More
/// would take cores from a software renderer's threads and slow the frames drawn meanwhile.
unsigned workerCount() {
    return std::thread::hardware_concurrency() > 2 ? 2 : 1;
}

}  // namespace

bool Decoding::isDone() const {
    const std::lock_guard lock(lock_);
    return state_ == State::Done;
}

Image Decoding::take() {
    runIfWaiting();
    std::unique_lock lock(lock_);
    done_.wait(lock, [this] { return state_ == State::Done; });
    return std::move(image_);
}

void Decoding::runIfWaiting() {
    {
        const std::lock_guard lock(lock_);
        if (state_ != State::Waiting) return;
        state_ = State::Running;
    }
    Image image = canvas_.decodePng(png_);
    const std::lock_guard lock(lock_);
    image_ = std::move(image);
    png_ = {};
    state_ = State::Done;
    done_.notify_all();
}

Decoder::~Decoder() {
    {
        const std::lock_guard lock(lock_);
        isStopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

std::shared_ptr<Decoding> Decoder::start(std::string png, Canvas& canvas) {
    auto decoding = std::make_shared<Decoding>(std::move(png), canvas);
    {
        const std::lock_guard lock(lock_);
        queue_.push_back(decoding);
    }
    if (workers_.empty()) {
        canvas_ = &canvas;
        for (unsigned i = workerCount(); i > 0; --i) workers_.emplace_back(&Decoder::work, this);
    }
    wake_.notify_one();
    return decoding;
}

void Decoder::work() {
    while (const std::shared_ptr<Decoding> next = awaitNext()) {
        // A picture that nobody holds any more is not worth the time.
        if (next.use_count() > 1) next->runIfWaiting();
    }
    canvas_->releaseThread();
}

std::shared_ptr<Decoding> Decoder::awaitNext() {
    std::unique_lock lock(lock_);
    wake_.wait(lock, [this] { return isStopping_ || !queue_.empty(); });
    if (isStopping_) return nullptr;
    std::shared_ptr<Decoding> next = std::move(queue_.front());
    queue_.pop_front();
    return next;
}

}  // namespace stagekit
