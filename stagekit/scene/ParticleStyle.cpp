/*
 * Turns a particle plist into a style, filling in a default for every key left out and forcing
 * numbers into range, so that the emitter can use them without checking again.
 */
#include "scene/ParticleStyle.h"

#include <algorithm>
#include <charconv>

namespace stagekit {
namespace {

// A garbled file must not ask for more than a frame can give.
constexpr float kMostParticles = 5000;
constexpr float kLargestValue = 100000;

// Text without a leading # gives white, and so does one whose digits cannot be read, since a
// failed parse leaves the number as it was. "#ff8000" gives 255, 128, 0: each cast keeps the
// lowest eight bits.
Color parseColor(const std::string& text) {
    unsigned int rgb = 0xffffff;
    if (text.starts_with('#')) std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

std::vector<Color> parseColors(const Plist& list) {
    std::vector<Color> colors;
    for (const Plist& item : list.items()) colors.push_back(parseColor(item.text()));
    // The list is never left empty, because the emitter picks one of its entries for each
    // particle.
    if (colors.empty()) colors.emplace_back();
    return colors;
}

}  // namespace

ParticleStyle ParticleStyle::from(const Plist& plist) {
    const auto number = [&](const char* key, float otherwise = 0) {
        return std::clamp(plist[key].number(otherwise), -kLargestValue, kLargestValue);
    };
    // Also raises negative values to 0, unlike the plain number: a rate of -5 becomes 0.
    const auto upTo = [&](float most, const char* key, float otherwise = 0) {
        return std::clamp(number(key, otherwise), 0.0f, most);
    };
    // Read ahead of the rest because it is the default for the end size: without that key,
    // particles keep their size.
    const float startSize = number("startSize", 32);
    return {
        .texture = plist["texture"].text(),
        .capacity = static_cast<int>(upTo(kMostParticles, "capacity", 200)),
        .duration = number("duration", -1),
        .rate = upTo(kMostParticles, "rate"),
        .burst = static_cast<int>(upTo(kMostParticles, "burst")),
        .area = {number("areaWidth"), number("areaHeight")},
        .followsEmitter = plist["followsEmitter"].isTrue(),
        .life = number("life", 1),
        .lifeSpread = number("lifeSpread"),
        .direction = number("direction", 90),
        .directionSpread = number("directionSpread"),
        .speed = number("speed"),
        .speedSpread = number("speedSpread"),
        .gravity = {number("gravityX"), number("gravityY")},
        .drag = upTo(kLargestValue, "drag"),
        .startSize = startSize,
        .endSize = number("endSize", startSize),
        .sizeSpread = upTo(1, "sizeSpread"),
        .rotationSpread = number("rotationSpread"),
        .spin = number("spin"),
        .spinSpread = number("spinSpread"),
        .alignToMotion = plist["alignToMotion"].isTrue(),
        .colors = parseColors(plist["colors"]),
        .opacity = upTo(1, "opacity", 1),
        .fadeIn = upTo(1, "fadeIn"),
        .fadeOut = upTo(1, "fadeOut"),
        .glow = upTo(1, "glow"),
    };
}

}  // namespace stagekit
