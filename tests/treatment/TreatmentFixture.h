#pragma once

#include <gmock/gmock.h>

#include "scene/BarMeter.h"
#include "treatment/Walkthrough.h"

namespace tovaline {

/// A player who has opened the face treatment. Spots are points of the scene's layer.
class Treatment : public testing::Test {
protected:
    Treatment() { player.open(Place::Treatment); }

    /// Plays up to the tool, lets the last step's sparkle and praise pass, and picks it.
    Player& take(std::string_view icon) {
        playTreatmentUntil(player, icon);
        tool = icon;
        return pickTreatmentTool(player.wait(2s).forget(), icon);
    }
    Vec2 at(Vec2 spot) const { return treatmentFingerFor(player, tool, spot); }
    Player& swipe(Vec2 from, Vec2 by) {
        return player.press(player.onLayer(from)).move(player.onLayer(from + by)).lift();
    }

    bool isReady(std::string_view icon) const { return isTreatmentToolReady(player, icon); }
    float meter() const { return static_cast<BarMeter&>(player.find("progrese-bar-meter.png")).percentage(); }
    std::ptrdiff_t timesHeard(std::string_view sound) const {
        return std::ranges::count(player.heard(), sound);
    }

    Player player;
    std::string_view tool;
};

}  // namespace tovaline
