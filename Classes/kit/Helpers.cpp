/*
 * Keeps saved counters, tests hits across layers and formats a number. Both counter steps go
 * through addToItem, which reads, adds and saves at once.
 */
#include "kit/Helpers.h"

#include <limits>

#include "core/Log.h"
#include "scene/Stage.h"

namespace tovaline {
namespace {

void addToItem(const char* key, std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits and then clamped, so a counter at the largest int stays there
    // instead of overflowing.
    const auto sum = std::clamp<std::int64_t>(GetValueForKey(key) + amount, Limits::min(), Limits::max());
    settings().setInt(key, static_cast<int>(sum)).flush();
}

}  // namespace

void IncrementItem(const char* key) {
    addToItem(key, 1);
}

void DecrementItem(const char* key) {
    addToItem(key, -1);
}

int GetValueForKey(const char* key) {
    return settings().getInt(key);
}

bool isObjectIntersect(Vec2 point, const Node* node, const Node* reference) {
    const Node* parent = node->parent();
    if (parent == reference) return node->box().contains(point);
    // A node's position is in its parent's coordinates, so it goes through the window to reach
    // those of reference.
    const Vec2 inWindow = parent ? parent->toWindow().apply(node->position()) : node->position();
    return Rect::around(reference->fromWindow(inWindow), node->size()).contains(point);
}

std::string getFormatedString(const char* format, int value) {
    return formatted(format, value);
}

}  // namespace tovaline
