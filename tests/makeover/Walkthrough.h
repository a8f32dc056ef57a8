#pragma once

#include "support/Player.h"

namespace tovaline {

/// What a player knows of one category: the pictures to look for.
struct Shelf {
    std::string thumbnail(int item) const;
    std::string worn(int item) const;

    int number;
    const int& flag;
    const char* thumbnails;
    const char* pictures;
    // What is added to an item's number, which counts from 1, to name its pictures.
    int thumbnailShift = 0;
    int pictureShift = 0;
    int itemCount = 9;
};

/// The same for a whole activity.
struct Shop {
    Place place;
    const char* buttons;
    const char* downArrow;
    const char* upArrow;
    std::vector<Shelf> shelves;
};

extern const Shop kMakeupTable;
extern const Shop kWardrobe;

inline constexpr auto kPagerNext = "Phase3_MakeupView_next_arrow.png";
inline constexpr auto kPagerPrevious = "Phase3_MakeupView_previous_arrow.png";

/// Finds her way to any item by touches alone, from whatever is on show. She throws when she cannot.
class Stylist {
public:
    Stylist(Player& player, const Shop& shop) : player(player), shop(shop) {}

    std::string button(int category) const;
    /// Taps a picture and waits until the touch pause and the jelly are over.
    void tap(std::string_view picture);
    void open(const Shelf& shelf);
    /// Brings the item's thumbnail into view.
    void turnTo(const Shelf& shelf, int item);
    void toggle(const Shelf& shelf, int item);
    /// Chooses an item that she is not wearing.
    void changeItem(const Shelf& shelf);

private:
    void leafTo(std::string_view picture, std::string_view back, std::string_view forward);

    Player& player;
    const Shop& shop;
};

/// Uses every category, which brings the celebration.
void playWholeMakeup(Player& player);
/// Uses every category and taps the done button, unless that has been tapped already.
void playWholeDressUp(Player& player);

}  // namespace tovaline
