#pragma once

#include <gmock/gmock.h>

#include "kit/Globals.h"
#include "makeover/Walkthrough.h"

namespace tovaline {

using namespace testing;

inline constexpr auto kTapSound = "tap button.mp3";
inline constexpr auto kSmallSparkle = "particle 1.mp3";
inline constexpr auto kFullSparkle = "SFX_fullScreen_Sparcle.mp3";

inline auto IsPraise() {
    return AnyOf("COOL .mp3", "FANTASTIC .mp3", "PERFECT .mp3", "SPLENDED .mp3", "TERRIFIC .mp3",
                 "THIS IS AWESOME .mp3", "WOW .mp3");
}

/// One of the two activities, open and past its greeting.
struct Makeover : Test {
    explicit Makeover(const Shop& shop) : shop(shop) { player.open(shop.place); }

    const Shelf& shelf(int category) const { return shop.shelves.at(category - 1); }

    /// All that is heard in the two seconds after a tap on the item.
    std::vector<std::string> soundsOf(int category, int item) {
        stylist.turnTo(shelf(category), item);
        return player.forget().tap(shelf(category).thumbnail(item)).wait(2s).heard();
    }

    const Shop& shop;
    Player player;
    Stylist stylist{player, shop};
};

}  // namespace tovaline
