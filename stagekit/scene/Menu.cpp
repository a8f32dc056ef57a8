/*
 * Turns touches into button presses: a touch that begins on an item shows it pressed, moving picks
 * again, and lifting calls back the item then under the finger. At most one item is held as
 * pressed, and each change goes through `press`, which puts the old item to rest before it marks
 * the new one.
 */
#include "scene/Menu.h"

namespace stagekit {

MenuItem::MenuItem(const std::string& normalPicture, const std::string& pressedPicture, Callback callback)
    : Sprite(normalPicture),
      normal_(texture()),
      pressed_(loadTexture(pressedPicture)),
      callback_(std::move(callback)) {}

void MenuItem::setNormalPicture(const std::string& picture) {
    normal_ = loadTexture(picture);
    setSize(normal_->size());
    // Shows the new picture at once if the item is at rest; a pressed item keeps its pressed one.
    setPressed(isPressed_);
}

void MenuItem::setPressed(bool pressed) {
    isPressed_ = pressed;
    setTexture(pressed ? pressed_ : normal_);
}

Menu::Menu() {
    listenToTouches({
        .began =
            [this](const Touch& touch) {
                press(itemUnder(touch));
                // True only when an item was hit, so the menu does not claim a touch elsewhere.
                return static_cast<bool>(pressed_);
            },
        .moved = [this](const Touch& touch) { press(itemUnder(touch)); },
        .ended = [this](const Touch& touch) { release(touch); },
        .forgotten = [this] { press(nullptr); },
        .swallows = true,
    });
}

MenuItem* Menu::itemUnder(const Touch& touch) const {
    if (!isEnabled_ || !isShowing()) return nullptr;
    const Vec2 point = fromWindow(touch.location);
    // Backwards through the drawing order, so that the later of two overlapping items wins.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isEnabled() && item->isVisible() && item->box().contains(point)) return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    if (pressed_) pressed_->setPressed(false);
    // The reference keeps an item alive that is removed under the finger, so it can still be put
    // to rest.
    pressed_ = Ref(item);
    if (pressed_) pressed_->setPressed(true);
}

void Menu::release(const Touch& touch) {
    // The item is at rest before any callback runs. The one called need not be the one where the
    // touch began.
    press(nullptr);
    MenuItem* item = itemUnder(touch);
    if (item && item->callback_) item->callback_(item);
}

}  // namespace stagekit
