// Plays the face treatment by touches alone, going by what is on screen.
#pragma once

#include <string_view>

#include "support/Player.h"

namespace tovaline {

/// More moves than any one spot on her face needs.
inline constexpr int kThoroughRub = 170;

/// From any state to the celebration. Each touch works on one spot for at most `rubs` moves.
void playWholeTreatment(Player& player, int rubs = kThoroughRub);

/// The same, but only until the tool with this icon can be picked.
void playTreatmentUntil(Player& player, std::string_view icon, int rubs = kThoroughRub);

bool isTreatmentToolReady(const Player& player, std::string_view icon);

/// Where in the window the finger must be for the tool with this icon to work at a point of her face.
Vec2 treatmentFingerFor(const Player& player, std::string_view icon, Vec2 spot);

/// Presses the icon and, for the plucker, goes on to fetch the cotton.
Player& pickTreatmentTool(Player& player, std::string_view icon);

}  // namespace tovaline
