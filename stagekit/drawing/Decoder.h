// Decoding pictures beside the game. Only the stage layer sees these threads; the game never does.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/Canvas.h"

namespace stagekit {

/// What drawing needs to know of a picture's pixels: where they show, and where they hide what lies
/// behind them. Finding that out reads every pixel, so it is done where the picture is decoded.
struct Coverage {
    /// The part that is not transparent, in fractions of the picture from its bottom left.
    Rect ink;
    /// A closer fit around that part: see `outlineOf`.
    std::vector<Vec2> outline;
    bool isOpaque = false;
    /// See `findOpaqueParts` and `findInkParts`.
    std::vector<Rect> opaqueParts;
    std::vector<Rect> inkParts;
};

/// A picture's pixels, with their coverage.
struct Picture {
    Image image;
    Coverage coverage;
};

Picture describe(Image image);

/// One PNG file's way to pixels. A worker or the game's thread decodes it, whichever comes first.
class Decoding {
public:
    Decoding(std::string png, Canvas& canvas) : png_(std::move(png)), canvas_(canvas) {}

    bool isDone() const;
    /// Whether a worker has begun on it and not yet finished.
    bool isUnderWay() const;
    /// Waits for the picture and hands it over, once. A picture that no worker has started yet is decoded
    /// at once by the caller, so that it waits for nothing else.
    Picture take();

private:
    friend class Decoder;
    enum class State { Waiting, Running, Done };

    /// Decodes unless someone else has begun to.
    void runIfWaiting();

    std::string png_;
    Canvas& canvas_;
    mutable std::mutex lock_;
    std::condition_variable done_;
    State state_ = State::Waiting;
    Picture picture_;
};

/// A few workers that decode pictures in the order asked for. They start with the first picture and are
/// joined when the decoder goes; what they had not begun by then is decoded by whoever takes it.
class Decoder {
public:
    Decoder() = default;
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    std::shared_ptr<Decoding> start(std::string png, Canvas& canvas);
    /// While a worker decodes the picture that the caller needs, the caller decodes the next ones that
    /// nobody has begun, rather than wait with nothing to do.
    void helpWith(const Decoding& needed);

private:
    void work();
    /// The next picture to decode; null when it is time to stop.
    std::shared_ptr<Decoding> awaitNext();
    /// The next picture to decode, if one is asked for; else null.
    std::shared_ptr<Decoding> takeNext();

    Canvas* canvas_ = nullptr;
    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Decoding>> queue_;
    std::vector<std::thread> workers_;
    bool isStopping_ = false;
};

}  // namespace stagekit
