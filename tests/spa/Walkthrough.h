// Plays the spa by touches alone. Points are in the spa layer's coordinates.
#pragma once

#include <span>

#include "spa/SpaTool.h"
#include "support/Player.h"

namespace tovaline {

/// A player who knows the way round the spa.
class SpaGuest {
public:
    explicit SpaGuest(Player& player) : player_(player) {}

    int page() const;
    SpaGuest& turnToPage(int page);
    /// Turns to the tool's page and puts the finger on its icon.
    SpaGuest& pick(SpaTool tool);
    SpaGuest& dragTo(Vec2 point);
    /// Straight there, in a single move.
    SpaGuest& jumpTo(Vec2 point);
    /// Row by row over the whole face, with a tool that works at `tip` from the finger.
    SpaGuest& sweepFace(Vec2 tip);
    /// Takes the tool's tip to everything on screen that shows the picture.
    SpaGuest& visitAll(std::string_view picture, Vec2 tip);
    SpaGuest& hold(Seconds time);
    /// Lifts the finger and waits until the spa takes touches again.
    SpaGuest& lift();

    Player& player() const { return player_; }

private:
    Player& player_;
};

inline constexpr Vec2 kSpaNose{383, 488};
inline constexpr Vec2 kSpaForehead{383, 660};
inline constexpr Vec2 kMaskBrushTip{-55, 154};
inline constexpr Vec2 kSprayNozzle{35, 172};

struct SpaStep {
    const char* name;
    void (*play)(SpaGuest&);
};

/// All fourteen, in the panel's order. Playing one that is already done does no harm.
std::span<const SpaStep> spaSteps();

/// From the opened spa, in whatever state, to its celebration.
void playWholeSpa(Player& player);

}  // namespace tovaline
