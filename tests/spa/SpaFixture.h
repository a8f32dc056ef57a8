/*
 * Gives the spa tests one player and a guest who acts through it, with short questions about
 * sounds and icons.
 */
#pragma once

#include <gmock/gmock.h>

#include "spa/Walkthrough.h"

namespace tovaline {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The spa, open and past its greeting.
class Spa : public testing::Test {
protected:
    Spa() { player.open(Place::Spa); }

    long timesHeard(std::string_view sound) const { return std::ranges::count(player.heard(), sound); }
    // Turns to the icon's page first, so asking from another page has the effects of a page turn,
    // such as taking a painted mask off.
    int iconOpacity(SpaTool tool) {
        guest.turnToPage(spa::iconOf(tool).page);
        return player.shown(spa::iconOf(tool).picture).at(0)->opacity();
    }
    void play(std::string_view step) { std::ranges::find(spaSteps(), step, &SpaStep::name)->play(guest); }

    Player player;
    SpaGuest guest{player};
};

}  // namespace tovaline
