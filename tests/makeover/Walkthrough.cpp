/*
 * Finds and taps items the way a player would, for both activities. The two Shop tables hold the
 * picture names, and the Stylist builds names from them, opens the right panel, leafs to the item
 * and taps it. The flags in the tables refer to the game's globals, so they show the current
 * choice at any moment. Each tap waits until touches are accepted again, which the next step
 * relies on.
 */
#include "makeover/Walkthrough.h"

#include "kit/Globals.h"
#include "kit/Helpers.h"

namespace tovaline {
namespace {

constexpr auto kJellyTime = 0.7s;
constexpr auto kLongestPause = 1.6s;
// Enough for the longest shelf, 10 items at 3 a page, and for the category pager.
constexpr int kMostPages = 4;

void useEveryCategory(Player& player, const Shop& shop) {
    // Waits first, since an earlier choice may still be holding back touches.
    Stylist stylist(player.wait(kLongestPause), shop);
    for (const Shelf& shelf : shop.shelves) stylist.changeItem(shelf);
}

}  // namespace

// Shelves must stay in the order of their numbers, because the fixture looks them up by position.
const Shop kMakeupTable{
    .place = Place::Makeup,
    .buttons = "Phase3_MakeupView_PannelBtn_%d.png",
    .downArrow = "Phase3_MakeupView_down_arrow.png",
    .upArrow = "Phase3_MakeupView_up_arrow.png",
    .shelves = {{1, HairFlag, "MakeUp_Thumb_Hair_%d.png", "MakeUp_Use_Hair_%d.png"},
                {2, EyeBallFlag, "MakeUp_Thumb_EyeBall_%d.png", "MakeUp_Use_EyeBall_%d.png", -1},
                {3, BlushFlag, "MakeUp_Thumb_Blus_%d.png", "MakeUp_Use_Blus_%d.png"},
                {4, EyeLashFlag, "MakeUp_Thumb_EyeLash_%d.png", "MakeUp_Use_EyeLash_%d.png", 0, 1},
                {5, EyeShadowFlag, "MakeUp_Thumb_EyeShadow_%d.png", "MakeUp_Use_EyeShadow_%d.png"},
                {6, LipFlag, "MakeUp_Thumb_Lips_%d.png", "MakeUp_Use_Lips_%d.png", 0, 1},
                {7, earing_falg, "MakeUp_Thumb_Earing_%d.png", "MakeUp_Use_Earing_%d.png"}},
};

// Hair and earrings use the same flags as the makeup table, so a choice made in one activity
// counts in the other.
const Shop kWardrobe{
    .place = Place::DressUp,
    .buttons = "DressUp_Button_Dress_%d.png",
    .downArrow = "next.png",
    .upArrow = "prev.png",
    .shelves = {{1, HairFlag, "DressUp_Thumb_Hair_%d.png", "DressUp_UseHair_%d.png"},
                {2, necklase_flag, "DressUp_Thumb_Nacklase_%d.png", "DressUp_UseNacklase_%d.png", 0, 0, 10},
                {3, dress_Flag, "DressUp_Thumb_Dress_%d.png", "DressUp_use_dress_main_%d.png"},
                {4, shoes_flag, "DressUp_Thumb_Shoes_%d.png", "Dress_Shoes_Use_%d.png"},
                {5, earing_falg, "DressUp_Thumb_earing_%d.png", "DressUp_UseEaring_%d.png"}},
};

std::string Shelf::thumbnail(int item) const {
    return getFormatedString(thumbnails, item + thumbnailShift);
}

std::string Shelf::worn(int item) const {
    // With a shift of -1, item 1 of the eyes is picture 0; with a shift of 1, item 6 of the lashes
    // is picture 7.
    return getFormatedString(pictures, item + pictureShift);
}

std::string Stylist::button(int category) const {
    return getFormatedString(shop.buttons, category);
}

void Stylist::tap(std::string_view picture) {
    player.tap(picture).wait(kJellyTime);
    // Tops the wait up from 0.7 to 1.6 seconds, but only when the tap has switched input off.
    if (!stage().input().isEnabled()) player.wait(kLongestPause - kJellyTime);
}

void Stylist::leafTo(std::string_view picture, std::string_view back, std::string_view forward) {
    // Goes forward to the end and then back, so the starting page does not matter. A dimmed arrow
    // is left alone, and the loop then just runs out. Nothing is reported when the picture never
    // turns up.
    for (const std::string_view arrow : {forward, back}) {
        for (int turns = 0; turns < kMostPages && !player.sees(picture); ++turns) {
            if (player.shown(arrow).at(0)->opacity() == kOpaque) tap(arrow);
        }
    }
}

void Stylist::open(const Shelf& shelf) {
    const Node* panel = player.find(shelf.thumbnail(1)).parent();
    // A panel at x = 0 is already open, and its page is then left as it is.
    if (std::abs(panel->position().x) < 1) return;
    leafTo(button(shelf.number), kPagerPrevious, kPagerNext);
    tap(button(shelf.number));
}

void Stylist::turnTo(const Shelf& shelf, int item) {
    open(shelf);
    leafTo(shelf.thumbnail(item), shop.upArrow, shop.downArrow);
}

void Stylist::toggle(const Shelf& shelf, int item) {
    turnTo(shelf, item);
    tap(shelf.thumbnail(item));
}

void Stylist::changeItem(const Shelf& shelf) {
    // Tapping the worn item would take it off, so flag 1 leads to item 2 and any other flag, 0
    // included, to item 1.
    toggle(shelf, shelf.flag == 1 ? 2 : 1);
}

void playWholeMakeup(Player& player) {
    useEveryCategory(player, kMakeupTable);
}

void playWholeDressUp(Player& player) {
    if (!player.sees("done.png")) return;
    useEveryCategory(player, kWardrobe);
    Stylist(player, kWardrobe).tap("done.png");
}

}  // namespace tovaline
