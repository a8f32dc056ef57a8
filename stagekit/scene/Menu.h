#pragma once

#include <functional>

#include "scene/Layer.h"
#include "scene/Sprite.h"

namespace stagekit {

/// A button with one picture at rest and one under the finger. It works as the child of a `Menu`.
class MenuItem : public Sprite {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    MenuItem(const std::string& normalPicture, const std::string& pressedPicture, Callback callback);

    void setNormalPicture(const std::string& picture);
    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled) { isEnabled_ = enabled; }

private:
    friend class Menu;

    void setPressed(bool pressed);

    Ref<Texture> normal_;
    Ref<Texture> pressed_;
    Callback callback_;
    bool isEnabled_ = true;
    bool isPressed_ = false;
};

/// Swallows the touches that land on its enabled, visible items, and acts on the item under the release.
class Menu : public Layer {
public:
    Menu();

    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled) { isEnabled_ = enabled; }

private:
    MenuItem* itemUnder(const Touch& touch) const;
    void press(MenuItem* item);
    void release(const Touch& touch);

    Ref<MenuItem> pressed_;
    bool isEnabled_ = true;
};

}  // namespace stagekit
