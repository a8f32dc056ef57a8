#include "scene/Foam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

#include "core/Crew.h"
#include "drawing/Painter.h"
#include "motion/Action.h"
#include "scene/Stage.h"

namespace stagekit {
namespace {

/// Bubbles are moved and placed in parts of this many, all parts at once.
constexpr std::size_t kBubblesPerPart = 1024;

std::size_t partsOf(std::size_t bubbles) {
    return (bubbles + kBubblesPerPart - 1) / kBubblesPerPart;
}
/// The side of the squares of the foam's space in which bubbles are filed by where they reach.
constexpr float kBucket = 64;
/// A pixel shows a picture by what lies under its centre, and the parts of a picture already allow for
/// smoothing, so a bubble is hidden where its ink lies inside newer opaque parts, whatever the size of a
/// pixel. Cover is kept in squares of one unit of the foam's space, so each side gives up one.
constexpr float kMargin = 1;

std::int64_t bucketKey(int column, int row) {
    return (static_cast<std::int64_t>(column) << 32) ^ static_cast<std::uint32_t>(row);
}

int bucketOf(float at) {
    return static_cast<int>(std::floor(at / kBucket));
}

/// The lowest and highest that `low` to `high` reach when scaled by anything from `least` to `most`.
std::pair<float, float> scaledSpan(float low, float high, float least, float most) {
    return {std::min(low * least, low * most), std::max(high * least, high * most)};
}

/// What `low` to `high` hold at every scale from `least` to `most`.
std::pair<float, float> keptSpan(float low, float high, float least, float most) {
    return {std::max(low * least, low * most), std::min(high * least, high * most)};
}

Rect grown(const Rect& box, float by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

}  // namespace

/// Moves all the bubbles a frame on.
class Foam::Clock final : public Action {
public:
    Clock() : Action(kForever) {}

private:
    void onSeek(double /*elapsed*/) override { static_cast<Foam&>(target()).beat(stage().frameInterval()); }
};

Foam::Foam(const std::string& picture) : texture_(loadTexture(picture)) {}

Sprite* Foam::addBubble(Vec2 position, int tag, const Pulse& pulse) {
    if (!isClockRunning_) {
        run(make<Clock>());
        isClockRunning_ = true;
    }
    Sprite* sprite = addChild(make<Sprite>(texture_), 0, tag);
    sprite->setPosition(position);
    sprite->setScale(0);
    bubbles_.push_back(
        {.sprite = Ref<Sprite>(sprite), .pulse = pulse, .beat = {}, .addedIn = currentFrame()});
    file(bubbles_.size() - 1);
    return sprite;
}

std::size_t Foam::buriedCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(
        bubbles_, [](const Bubble& bubble) { return bubble.isBuried && !bubble.isGone; }));
}

// The bubbles stop, as their actions would have.
void Foam::onLeaveStage() {
    isClockRunning_ = false;
    for (Bubble& bubble : bubbles_) bubble.isStill = true;
}

void Foam::beat(double seconds) {
    noticeRemovals();
    const std::uint64_t frame = currentFrame();
    // Each bubble moves on its own, so many move at once. Those that have just swollen then settle in their
    // order, as each would have when its turn came.
    const std::size_t parts = partsOf(bubbles_.size());
    if (swollen_.size() < parts) swollen_.resize(parts);
    sharedCrew().run(static_cast<int>(parts), [&](int part) {
        std::vector<std::size_t>& swollen = swollen_[static_cast<std::size_t>(part)];
        swollen.clear();
        const auto first = static_cast<std::size_t>(part) * kBubblesPerPart;
        for (std::size_t index = first; index < std::min(first + kBubblesPerPart, bubbles_.size()); ++index) {
            Bubble& bubble = bubbles_[index];
            if (bubble.isGone || bubble.isStill || bubble.addedIn == frame) continue;
            advance(bubble, seconds);
            // From the end of its first swell on, it never shrinks below the smallest, so it hides what its
            // smallest self hides.
            if (!bubble.hasSwollen && (bubble.beat.step > 0 || bubble.beat.roundsDone > 0)) {
                bubble.hasSwollen = true;
                swollen.push_back(index);
            }
        }
    });
    for (std::size_t part = 0; part < parts; ++part) {
        for (const std::size_t index : swollen_[part]) settle(index);
    }
}

// As the list of actions, the endless repeat, the sequence and the two scalings would do it, each
// compared and rounded in the same way.
void Foam::advance(Bubble& bubble, double seconds) {
    Beat& beat = bubble.beat;
    beat.elapsed += seconds;
    const double round = 0.0 + bubble.pulse.swellSeconds + bubble.pulse.shrinkSeconds;
    while (true) {
        if (!beat.isRoundRunning) {
            beat.isRoundRunning = true;
            beat.step = 0;
            beat.stepStart = 0;
            beat.hasStepStarted = false;
        }
        const double intoRound = beat.roundsDone == 0 ? beat.elapsed : beat.elapsed - beat.roundsDone * round;
        if (intoRound + kTimeSlack < round) return seekRound(bubble, std::max(intoRound, 0.0));
        seekRound(bubble, round);
        beat.isRoundRunning = false;
        ++beat.roundsDone;
        if (kTimeSlack >= round) return;
    }
}

void Foam::seekRound(Bubble& bubble, double elapsed) {
    Beat& beat = bubble.beat;
    Sprite& sprite = *bubble.sprite;
    const std::array<double, 2> lengths{bubble.pulse.swellSeconds, bubble.pulse.shrinkSeconds};
    const std::array<float, 2> sizes{bubble.pulse.largest, bubble.pulse.smallest};
    const double round = 0.0 + lengths[0] + lengths[1];
    const auto show = [&](double intoStep) {
        const double length = lengths[static_cast<std::size_t>(beat.step)];
        const float progress = length > 0 ? static_cast<float>(intoStep / length) : 1;
        const float size = sizes[static_cast<std::size_t>(beat.step)];
        sprite.setScale(std::lerp(beat.from.x, size, progress), std::lerp(beat.from.y, size, progress));
    };
    while (beat.step < 2) {
        if (!std::exchange(beat.hasStepStarted, true)) beat.from = sprite.scale();
        const double length = lengths[static_cast<std::size_t>(beat.step)];
        const double intoStep = elapsed - beat.stepStart;
        if (beat.step == 1 || intoStep + kTimeSlack < length) {
            return show(elapsed == round ? length : std::max(intoStep, 0.0));
        }
        show(length);
        beat.stepStart += length;
        beat.hasStepStarted = false;
        ++beat.step;
    }
}

// Only a bubble as it was made, upright, can be flattened.
bool Foam::isPlain(const Sprite& sprite) const {
    return sprite.opacity() == kOpaque && sprite.color() == Color{} && sprite.blend() == kPaintOver &&
           sprite.rotation() == 0 && sprite.texture() == texture_;
}

// A few bubbles already lie deep, and the search pays for itself at a few hundred.
void Foam::draw(Painter& painter, const Transform& placement) const {
    noticeRemovals();
    if (drawFlat(painter, placement)) return;
    painter.expectPile();
    for (const Bubble& bubble : bubbles_) {
        if (bubble.isGone || bubble.isBuried || !bubble.sprite->isVisible()) continue;
        bubble.sprite->draw(painter, placement * bubble.sprite->toParent());
    }
}

bool Foam::drawFlat(Painter& painter, const Transform& placement) const {
    if (!texture_->bitmap()) return false;
    if (!std::exchange(hasLookedForPixels_, true)) flattener_ = readFlattener();
    if (!flattener_ || !placeStamps(painter.pixelSpace() * placement)) return false;
    Vec2 corner;
    flattener_->flatten(stamps_, painter.pixels(), flat_, corner);
    return painter.drawFlat(flat_, corner);
}

// The texture keeps no pixels of its own, so its file is read again.
std::unique_ptr<Flattener> Foam::readFlattener() const {
    const std::string bytes = stage().files().read(texture_->name(), kLargestPictureFile);
    const Image image = stage().canvas().decodePng(bytes);
    if (image.isEmpty() || image.width != static_cast<int>(texture_->size().width) ||
        image.height != static_cast<int>(texture_->size().height)) {
        return nullptr;
    }
    return std::make_unique<Flattener>(image);
}

// Each bubble is placed on its own, so many are placed at once. Those that are left out lie nowhere.
bool Foam::placeStamps(const Transform& toPixels) const {
    stamps_.resize(bubbles_.size());
    const std::size_t parts = partsOf(bubbles_.size());
    isPartPlain_.assign(parts, 1);
    sharedCrew().run(static_cast<int>(parts), [&](int part) {
        const std::size_t first = static_cast<std::size_t>(part) * kBubblesPerPart;
        for (std::size_t index = first; index < std::min(first + kBubblesPerPart, bubbles_.size()); ++index) {
            const Bubble& bubble = bubbles_[index];
            Stamp& stamp = stamps_[index];
            stamp = {};
            if (bubble.isGone || bubble.isBuried || !bubble.sprite->isVisible()) continue;
            const Sprite& sprite = *bubble.sprite;
            const Transform whole =
                toPixels * sprite.toParent() *
                Transform{
                    .xAxis = {sprite.size().width, 0}, .yAxis = {0, sprite.size().height}, .origin = {}};
            const bool isUpright =
                whole.xAxis.y == 0 && whole.yAxis.x == 0 && whole.xAxis.x >= 0 && whole.yAxis.y <= 0;
            if (!isPlain(sprite) || !isUpright) {
                isPartPlain_[static_cast<std::size_t>(part)] = 0;
                return;
            }
            const Vec2 topLeft = whole.apply(Vec2{0, 1});
            const Vec2 bottomRight = whole.apply(Vec2{1, 0});
            stamp = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
        }
    });
    return std::ranges::find(isPartPlain_, 0) == isPartPlain_.end();
}

// What the removed bubbles hid is worked out again from the bubbles around them, or, when they were the
// most, from all that are left.
void Foam::noticeRemovals() const {
    // Every child is a bubble, so most frames it takes no look at each of them.
    if (children().size() + goneCount_ == bubbles_.size()) return;
    std::vector<Rect> emptied;
    for (Bubble& bubble : bubbles_) {
        if (bubble.isGone || bubble.sprite->parent() == this) continue;
        bubble.isGone = true;
        ++goneCount_;
        emptied.push_back(grown(reachOf(bubble), kMargin));
    }
    if (emptied.empty()) return;
    if (goneCount_ * 2 > bubbles_.size()) return forgetRemoved();
    std::vector<std::size_t> around;
    for (const Rect& box : emptied) {
        newest_.forget(box);
        const std::vector<std::size_t>& found = near(box);
        around.insert(around.end(), found.begin(), found.end());
    }
    std::ranges::sort(around);
    const auto [end, last] = std::ranges::unique(around);
    around.erase(end, last);
    for (const std::size_t index : around) coverWith(index);
    for (const std::size_t index : around) {
        if (bubbles_[index].isBuried) bubbles_[index].isBuried = isHiddenByNewer(index);
    }
}

void Foam::settle(std::size_t index) const {
    coverWith(index);
    for (const std::size_t under : near(grown(reachOf(bubbles_[index]), kMargin))) {
        Bubble& bubble = bubbles_[under];
        if (under <= index && bubble.hasSwollen && !bubble.isBuried) bubble.isBuried = isHiddenByNewer(under);
    }
}

// At every size of its pulse, a bubble hides what its solid parts hide at both ends of it.
void Foam::coverWith(std::size_t index) const {
    const Bubble& bubble = bubbles_[index];
    if (!covers(bubble)) return;
    const Vec2 centre = bubble.sprite->position();
    const Size size = bubble.sprite->size();
    for (const Rect& solid : solidParts()) {
        const auto [left, right] = keptSpan((solid.x - 0.5f) * size.width,
                                            (solid.right() - 0.5f) * size.width, bubble.pulse.smallest,
                                            bubble.pulse.largest);
        const auto [low, high] = keptSpan((solid.y - 0.5f) * size.height, (solid.top() - 0.5f) * size.height,
                                          bubble.pulse.smallest, bubble.pulse.largest);
        newest_.raise(grown({centre.x + left, centre.y + low, right - left, high - low}, -kMargin),
                      static_cast<int>(index));
    }
}

// Newer bubbles are drawn over it, so it is hidden where all its ink may reach lies under newer cover.
bool Foam::isHiddenByNewer(std::size_t index) const {
    const Bubble& bubble = bubbles_[index];
    const Vec2 centre = bubble.sprite->position();
    const Size size = bubble.sprite->size();
    return std::ranges::all_of(texture_->inkParts(), [&](const Rect& ink) {
        const auto [left, right] = scaledSpan((ink.x - 0.5f) * size.width, (ink.right() - 0.5f) * size.width,
                                              bubble.pulse.smallest, bubble.pulse.largest);
        const auto [low, high] = scaledSpan((ink.y - 0.5f) * size.height, (ink.top() - 0.5f) * size.height,
                                            bubble.pulse.smallest, bubble.pulse.largest);
        const Rect reached = grown({centre.x + left, centre.y + low, right - left, high - low}, kMargin);
        return newest_.hidesAfter(reached, static_cast<int>(index));
    });
}

// A picture's opaque parts are bands of rows, which a pulse moves apart. Bands that touch hold together
// where all of them are opaque; a box inside another adds nothing.
const std::vector<Rect>& Foam::solidParts() const {
    if (!solidParts_.empty() || texture_->opaqueParts().empty()) return solidParts_;
    const std::vector<Rect>& bands = texture_->opaqueParts();
    std::vector<Rect> solids;
    for (std::size_t first = 0; first < bands.size(); ++first) {
        Rect solid = bands[first];
        for (std::size_t last = first; last < bands.size(); ++last) {
            const bool touches = last == first || std::abs(bands[last].top() - bands[last - 1].y) < 1e-4f ||
                                 std::abs(bands[last].y - bands[last - 1].top()) < 1e-4f;
            const Rect joined = solid.unitedWith(bands[last]);
            const float left = std::max(solid.x, bands[last].x);
            const float right = std::min(solid.right(), bands[last].right());
            if (!touches || right <= left) break;
            solid = {left, joined.y, right - left, joined.height};
            solids.push_back(solid);
        }
    }
    const auto holds = [](const Rect& outer, const Rect& inner) {
        return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
               outer.top() >= inner.top();
    };
    for (std::size_t index = 0; index < solids.size(); ++index) {
        // Of two equal boxes, the first is kept.
        const auto isInside = [&](std::size_t other) {
            return other != index && holds(solids[other], solids[index]) &&
                   (solids[other] != solids[index] || other < index);
        };
        if (std::ranges::none_of(std::views::iota(std::size_t{0}, solids.size()), isInside)) {
            solidParts_.push_back(solids[index]);
        }
    }
    return solidParts_;
}

// Only a bubble that keeps within its pulse, where it was put, as it was made, hides anything.
bool Foam::covers(const Bubble& bubble) const {
    const Sprite& sprite = *bubble.sprite;
    return !bubble.isGone && bubble.hasSwollen && sprite.isVisible() && sprite.opacity() == kOpaque &&
           sprite.color() == Color{} && sprite.blend() == kPaintOver && sprite.rotation() == 0 &&
           sprite.texture() == texture_ && sprite.anchor() == Vec2{0.5f, 0.5f};
}

Rect Foam::reachOf(const Bubble& bubble) {
    const Vec2 centre = bubble.sprite->position();
    const Size size = bubble.sprite->size();
    const auto [left, right] = scaledSpan(-size.width / 2, size.width / 2, 0, bubble.pulse.largest);
    const auto [low, high] = scaledSpan(-size.height / 2, size.height / 2, 0, bubble.pulse.largest);
    return {centre.x + left, centre.y + low, right - left, high - low};
}

void Foam::file(std::size_t index) const {
    const Rect reach = reachOf(bubbles_[index]);
    for (int row = bucketOf(reach.y); row <= bucketOf(reach.top()); ++row) {
        for (int column = bucketOf(reach.x); column <= bucketOf(reach.right()); ++column) {
            buckets_[bucketKey(column, row)].push_back(index);
        }
    }
}

const std::vector<std::size_t>& Foam::near(const Rect& box) const {
    near_.clear();
    seen_.resize(bubbles_.size());
    ++lastSeen_;
    for (int row = bucketOf(box.y); row <= bucketOf(box.top()); ++row) {
        for (int column = bucketOf(box.x); column <= bucketOf(box.right()); ++column) {
            const auto bucket = buckets_.find(bucketKey(column, row));
            if (bucket == buckets_.end()) continue;
            for (const std::size_t index : bucket->second) {
                if (std::exchange(seen_[index], lastSeen_) != lastSeen_ && !bubbles_[index].isGone &&
                    reachOf(bubbles_[index]).intersects(box)) {
                    near_.push_back(index);
                }
            }
        }
    }
    return near_;
}

// The numbers change, so the cover is built again.
void Foam::forgetRemoved() const {
    std::erase_if(bubbles_, [](const Bubble& bubble) { return bubble.isGone; });
    goneCount_ = 0;
    buckets_.clear();
    newest_.clear();
    for (std::size_t index = 0; index < bubbles_.size(); ++index) {
        file(index);
        coverWith(index);
    }
    for (std::size_t index = 0; index < bubbles_.size(); ++index) {
        if (bubbles_[index].isBuried) bubbles_[index].isBuried = isHiddenByNewer(index);
    }
}

}  // namespace stagekit
