// The replay tool's answers. Other programs read them, so their form is fixed: see docs/replay.md.
#pragma once

#include <nlohmann/json.hpp>

#include "support/Player.h"

namespace tovaline {

using Json = nlohmann::ordered_json;

Json reportTree(const Player& player);
Json reportEvents(const Player& player);

}  // namespace tovaline
