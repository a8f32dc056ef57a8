/*
 * Plays the five activities in a row on one player. Between two of them it waits for the ending,
 * taps on and lets the next screen settle.
 */
#include "game/Walkthrough.h"

#include "makeover/Walkthrough.h"
#include "salon/Walkthrough.h"
#include "spa/Walkthrough.h"
#include "treatment/Walkthrough.h"

namespace tovaline {

void playWholeGame(Player& player) {
    const auto enjoyAndGoOn = [&]() -> Player& { return player.wait(4s).tap("Setting_next.png").wait(6s); };
    playWholeSalon(player.arriveAt(Place::Salon).wait(6s));
    playWholeSpa(enjoyAndGoOn());
    playWholeTreatment(enjoyAndGoOn());
    playWholeMakeup(enjoyAndGoOn());
    playWholeDressUp(enjoyAndGoOn());
    player.wait(4s);
}

}  // namespace tovaline
