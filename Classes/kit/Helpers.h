// Odds and ends for screens: saved counters, a hit test across layers, and a formatter.
#pragma once

#include <string>

#include "scene/Node.h"

namespace tovaline {

using namespace stagekit;

// Counters in the saved settings. One that was never saved stands at 0.
void IncrementItem(const char* key);
void DecrementItem(const char* key);
int GetValueForKey(const char* key);

/// Whether a point in the coordinates of `reference` lies on the node. Unless `reference` is the node's
/// parent, the node counts as unscaled and centred on its position.
bool isObjectIntersect(Vec2 point, const Node* node, const Node* reference);

/// A printf format with one integer filled in.
std::string getFormatedString(const char* format, int value);

}  // namespace tovaline
