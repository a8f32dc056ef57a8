/*
 * Checks who hears touches and keys, and in which order, first through the stage's dispatcher and
 * then from raw SDL events. Listeners append a line of text per event to a shared list, which a
 * test compares whole, so an event too many fails it like a missing one. The later fixtures put
 * events on SDL's queue, where they wait until poll() turns them into touches, keys or calls on
 * the App. Noted heights count stage units up from the bottom, while SDL counts down from the top.
 */
#include <SDL.h>

#include "scene/App.h"
#include "scene/Menu.h"
#include "sdl/Controls.h"
#include "stagekit/BareStage.h"

namespace stagekit {
namespace {

using namespace testing;

struct Input : BareStage {
    explicit Input(Size window = {100, 100}, Size shape = {}) : BareStage(window, shape) {
        listen(*scene, "scene");
    }

    void listen(Node& node, const std::string& name) {
        // The name is captured by value, because the listeners outlive this call. Returning true
        // does not keep a touch from the listeners below: in the first test three nodes hear the
        // same one.
        const auto note = [this, name](const char* what) {
            return [=, this](const Touch& touch) {
                heard.push_back(formatted("%s %s %.0f", name.c_str(), what, touch.location.y));
                return true;
            };
        };
        node.listenToTouches({.began = note("down"), .moved = note("move"), .ended = note("up")});
        node.listenToKeys(
            [this, name](int key) { heard.push_back(formatted("%s key %d", name.c_str(), key)); });
    }

    MenuItem* addButton(MenuItem::Callback callback) {
        writePicture("normal.png", {20, 20, kRed});
        writePicture("pressed.png", {20, 20, kGreen});
        Menu* menu = scene->addChild(make<Menu>());
        // The item of 20 by 20 sits at the menu's position, so taps at heights 50 to 52 hit it,
        // while 90 and 1 miss.
        menu->setPosition({50, 50});
        return menu->addChild(make<MenuItem>("normal.png", "pressed.png", std::move(callback)));
    }

    void tap(Vec2 point) {
        input.touchDown(point);
        input.touchUp(point);
    }

    Dispatcher& input = stage().input();
    std::vector<std::string> heard;
};

TEST_F(Input, TheTopmostListenerIsAskedFirst) {
    listen(*scene->addChild(make<Node>(), 1), "top");
    listen(*scene->addChild(make<Node>(), -1), "behind");
    input.touchDown({0, 1});
    EXPECT_THAT(heard, ElementsAre("top down 1", "scene down 1", "behind down 1"));
}

TEST_F(Input, AMenuSwallowsWhatLandsOnItAndActsOnRelease) {
    MenuItem* button = addButton([this](MenuItem*) { heard.push_back("button"); });
    input.touchDown({50, 50});
    EXPECT_EQ(button->picture(), "pressed.png");
    input.touchMove({50, 90});
    EXPECT_EQ(button->picture(), "normal.png");
    input.touchUp({50, 90});
    EXPECT_THAT(heard, IsEmpty());

    tap({50, 50});
    // A disabled button and a hidden menu let the tap fall through to the scene; the heights 51
    // and 52 tell the two apart.
    button->setEnabled(false);
    tap({50, 51});
    button->setEnabled(true);
    button->parent()->hide();
    tap({50, 52});
    EXPECT_THAT(heard, ElementsAre("button", "scene down 51", "scene up 51", "scene down 52", "scene up 52"));
}

TEST_F(Input, AButtonLetsGoWhenAListenerAboveItSwitchesDispatchOff) {
    MenuItem* button = addButton([this](MenuItem*) { heard.push_back("button"); });
    // At z 1 this node hears the release before the menu and switches dispatch off halfway through
    // it. The button must still drop its pressed picture, but not act.
    scene->addChild(make<Node>(), 1)
        ->listenToTouches({.began = [](const Touch&) { return true; },
                           .ended = [this](const Touch&) { input.setEnabled(false); }});
    tap({50, 50});
    EXPECT_EQ(button->picture(), "normal.png");
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Input, AButtonMayRemoveItsOwnMenu) {
    addButton([](MenuItem* sender) { sender->parent()->removeFromParent(); });
    tap({50, 50});
    nextFrame();
    tap({50, 50});
    EXPECT_THAT(heard, ElementsAre("scene down 50", "scene up 50"));
}

TEST_F(Input, AReleaseWhileDispatchIsOffIsForgotten) {
    MenuItem* button = addButton([this](MenuItem*) { heard.push_back("button"); });
    // Height 50 begins the touch on the button, height 1 on the scene. As the release is dropped,
    // the touch must not stay open: the stray move and release after the loop have nothing to
    // continue.
    for (const float y : {50, 1}) {
        input.touchDown({50, y});
        input.setEnabled(false);
        input.touchUp({50, y});
        input.keyUp(kBackKey);
        input.setEnabled(true);
        EXPECT_EQ(button->picture(), "normal.png");
    }
    input.touchMove({0, 2});
    input.touchUp({0, 2});
    tap({0, 3});
    EXPECT_THAT(heard, ElementsAre("scene down 1", "scene down 3", "scene up 3"));
}

TEST_F(Input, NothingIsDeliveredDuringAFadeAndNoSceneChangeResetsTheSwitch) {
    stage().roundFadeTo(make<Scene>(), 1);
    nextFrame();
    tap({0, 0});
    input.keyUp(kBackKey);
    input.setEnabled(false);
    wait(2);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(input.isEnabled());
}

// Is the App as well as the fixture, so trips to the background land in the same list as touches.
struct DesktopControls : Input, App {
    using Input::Input;

    ContextAttributes contextAttributes() const override { return {}; }
    bool launch() override { return true; }
    void enterBackground() override { heard.emplace_back("background"); }
    void enterForeground() override { heard.emplace_back("foreground"); }

    static void send(Uint32 type, const std::function<void(SDL_Event&)>& fill) {
        SDL_Event event{};
        event.type = type;
        fill(event);
        SDL_PeepEvents(&event, 1, SDL_ADDEVENT, 0, 0);
    }
    static void finger(Uint32 type, int id, float fromTop) {
        // SDL gives a finger's height as a fraction of the window, but a click's in pixels.
        send(type, [=](SDL_Event& event) {
            event.tfinger.fingerId = id;
            event.tfinger.y = fromTop;
        });
    }
    static void click(Uint32 type, int fromTop) {
        send(type, [=](SDL_Event& event) {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.y = fromTop;
        });
    }
    static void window(Uint8 what) {
        send(SDL_WINDOWEVENT, [=](SDL_Event& event) { event.window.event = what; });
    }

    sdl::Controls controls;
};

TEST_F(DesktopControls, GiveOneTouchAtATimeAndOneMoveAFrame) {
    // Finger 1 lands at 100 - 10 = 90 and owns the touch, so finger 2 is ignored. Its two motions
    // merge into the later one, 70. Losing the focus ends the touch there, and the real release at
    // 50 comes too late to be heard.
    finger(SDL_FINGERDOWN, 1, 0.1f);
    finger(SDL_FINGERDOWN, 2, 0.9f);
    finger(SDL_FINGERMOTION, 1, 0.2f);
    finger(SDL_FINGERMOTION, 1, 0.3f);
    finger(SDL_FINGERMOTION, 2, 0.8f);
    finger(SDL_FINGERUP, 2, 0.8f);
    controls.poll();
    controls.poll();
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    finger(SDL_FINGERUP, 1, 0.5f);
    controls.poll();
    EXPECT_THAT(heard, ElementsAre("scene down 90", "scene move 70", "scene up 70"));
}

TEST_F(DesktopControls, PassOnOnlyEscapeAndTripsToTheBackground) {
    for (const SDL_Keycode key : {SDLK_SPACE, SDLK_ESCAPE}) {
        send(SDL_KEYUP, [=](SDL_Event& event) { event.key.keysym.sym = key; });
    }
    // No minimizing came before this restore, so it must not count as a return.
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(controls.poll());
    EXPECT_THAT(heard, ElementsAre("scene key 6", "background", "foreground"));
}

/// A window of 200 × 400 pixels that shows its 100 × 100 units in a square frame, with bars of 100
/// pixels above and below it.
struct ControlsBesideBars : DesktopControls {
    ControlsBesideBars() : DesktopControls({200, 400}, {1, 1}) {}
};

TEST_F(ControlsBesideBars, IgnoreATouchThatBeginsOnABarAndClampOneThatLeavesTheFrame) {
    // The frame covers pixel rows 100 to 300, two to a unit. Rows 80 and 99 lie on the bar above,
    // so those touches stay unheard even though they end inside.
    finger(SDL_FINGERDOWN, 1, 0.2f);
    finger(SDL_FINGERUP, 1, 0.5f);
    click(SDL_MOUSEBUTTONDOWN, 99);
    click(SDL_MOUSEBUTTONUP, 200);
    controls.poll();
    EXPECT_THAT(heard, IsEmpty());

    finger(SDL_FINGERDOWN, 2, 0.5f);
    controls.poll();
    // Row 360 is below the frame and clamps to 0; row 20, further on, is above it and clamps to
    // 100.
    finger(SDL_FINGERMOTION, 2, 0.9f);
    controls.poll();
    finger(SDL_FINGERUP, 2, 0.05f);
    click(SDL_MOUSEBUTTONDOWN, 149);
    click(SDL_MOUSEBUTTONUP, 399);
    controls.poll();
    EXPECT_THAT(heard,
                ElementsAre("scene down 50", "scene move 0", "scene up 100", "scene down 75", "scene up 0"));
}

}  // namespace
}  // namespace stagekit
