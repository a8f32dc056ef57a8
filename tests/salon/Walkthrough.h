// The hair salon, played by touches alone. All of it starts from any page, with the finger lifted.
#pragma once

#include <vector>

#include "salon/SalonLayout.h"
#include "support/Player.h"

namespace tovaline {

/// Uses all thirteen tools, and ends with a full head of dyed curls. The salon has no celebration.
void playWholeSalon(Player& player);

/// The costliest frame to draw: every strand at full length, and the finger still down with the dryer.
void bringSalonToWorstFrame(Player& player);

namespace salon {

void turnTo(Player& player, Page page);
/// Turns to the tool's page and taps it. For `kColour`, the first bottle.
void take(Player& player, SalonTool tool);
void take(Player& player, const Bottle& bottle);

/// One drag that passes over all the hair, row by row.
void sweepHair(Player& player);
/// Oils until every strand is at full length.
void regrowHair(Player& player);

/// In the order of the position file, front before back. Falling pieces are left out.
std::vector<Node*> strands(const Player& player);

}  // namespace salon
}  // namespace tovaline
