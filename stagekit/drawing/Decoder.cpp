/*
 * Turns PNG bytes into pixels with their coverage, on worker threads or on the thread that needs
 * the picture. A `Decoding` goes from waiting to running to done under its own lock, and whichever
 * thread sets it running does the work. The decoder's queue has a separate lock and shares each
 * decoding with the caller of `start`.
 */
#include "drawing/Decoder.h"

#include <algorithm>
#include <span>

#include "core/Crew.h"
#include "drawing/Outline.h"
#include "drawing/PictureParts.h"

namespace stagekit {
namespace {

/// The box around every pixel that shows, one pixel wider all round because smoothing spreads them.
Rect findInk(const Image& image) {
    const auto shows = [](const Pixel& pixel) { return pixel.alpha != 0; };
    Rect ink;
    for (int row = 0; row < image.height; ++row) {
        const std::span line(&image.at(0, row), image.width);
        const auto first = std::find_if(line.begin(), line.end(), shows);
        if (first == line.end()) continue;
        const auto end = std::find_if(line.rbegin(), line.rend(), shows).base();
        // Rows count from the top but the box from the bottom: in a picture 10 high, ink in
        // columns 3 to 5 of row 0 gives x from 2 to 7 and y from 8 to 11, which the clipping below
        // cuts to 10.
        ink = ink.unitedWith({static_cast<float>(first - line.begin() - 1),
                              static_cast<float>(image.height - row - 2), static_cast<float>(end - first + 2),
                              3});
    }
    const Rect fraction{ink.x / image.width, ink.y / image.height, ink.width / image.width,
                        ink.height / image.height};
    return fraction.clippedTo({0, 0, 1, 1});
}

/// Two decode any screen's pictures in less than half of the 0.1 s that the shortest fade hides it. More
/// would take cores from a software renderer's threads and slow the frames drawn meanwhile.
unsigned workerCount() {
    return usableCores() > 2 ? 2 : 1;
}

}  // namespace

Picture describe(Image image) {
    // `all_of` over no pixels is true, so without this an empty picture would count as opaque.
    if (image.isEmpty()) return {};
    Coverage coverage{
        .ink = findInk(image),
        .outline = outlineOf(image),
        .isOpaque =
            std::ranges::all_of(image.pixels, [](const Pixel& pixel) { return pixel.alpha == kOpaque; }),
        .opaqueParts = findOpaqueParts(image),
        .inkParts = findInkParts(image),
    };
    // The pixels move only now, since every finding above reads them.
    return {std::move(image), std::move(coverage)};
}

bool Decoding::isDone() const {
    const std::lock_guard lock(lock_);
    return state_ == State::Done;
}

bool Decoding::isUnderWay() const {
    const std::lock_guard lock(lock_);
    return state_ == State::Running;
}

Picture Decoding::take() {
    runIfWaiting();
    std::unique_lock lock(lock_);
    done_.wait(lock, [this] { return state_ == State::Done; });
    return std::move(picture_);
}

void Decoding::runIfWaiting() {
    {
        const std::lock_guard lock(lock_);
        if (state_ != State::Waiting) return;
        state_ = State::Running;
    }
    // Decoded without the lock, so that `isDone` and `isUnderWay` answer meanwhile. Only the
    // thread that set `Running` gets here, so nobody else touches `png_`.
    Picture picture = describe(canvas_.decodePng(png_));
    const std::lock_guard lock(lock_);
    picture_ = std::move(picture);
    png_ = {};
    state_ = State::Done;
    done_.notify_all();
}

Decoder::~Decoder() {
    {
        // Set under the lock, so that a worker about to sleep cannot miss it. Joining then waits
        // for the pictures already being decoded.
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
        // Set before the threads exist, so `work` reads it without the lock. Later calls leave it
        // as it is, and this first canvas must outlive the workers, which call it as they end.
        canvas_ = &canvas;
        for (unsigned i = workerCount(); i > 0; --i) workers_.emplace_back(&Decoder::work, this);
    }
    wake_.notify_one();
    return decoding;
}

void Decoder::helpWith(const Decoding& needed) {
    // Looked at again after each picture, so the caller overstays by one picture at most.
    while (needed.isUnderWay()) {
        const std::shared_ptr<Decoding> next = takeNext();
        if (!next) return;
        // `next` is itself one holder, so a count of 1 means that the caller of `start` has let
        // go.
        if (next.use_count() > 1) next->runIfWaiting();
    }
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
    // Comes before the queue is looked at, so pictures still queued do not hold up the join.
    if (isStopping_) return nullptr;
    std::shared_ptr<Decoding> next = std::move(queue_.front());
    queue_.pop_front();
    return next;
}

std::shared_ptr<Decoding> Decoder::takeNext() {
    const std::lock_guard lock(lock_);
    if (queue_.empty()) return nullptr;
    std::shared_ptr<Decoding> next = std::move(queue_.front());
    queue_.pop_front();
    return next;
}

}  // namespace stagekit
