#pragma once

#include "support/Player.h"

namespace tovaline {

/// From the splash through all five activities, by their next buttons, to the done button. Touches alone.
void playWholeGame(Player& player);

}  // namespace tovaline
