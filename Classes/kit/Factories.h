#pragma once

#include <new>

#include "scene/Layer.h"

namespace tovaline {

using namespace stagekit;

/// The screens that lead to others. A screen names the next one by this, and the launch gives each its
/// factory, so that the screens stand side by side and each needs only the kit.
enum class Destination { Title, Levels, HairSalon, Spa, Treatment, MakeUp, DressUp };

using SceneFactory = Ref<Scene> (*)();

/// Says how to make a screen's scene. The launch says it for every screen.
void setSceneFactory(Destination screen, SceneFactory factory);
/// A new scene of the screen; null when it cannot be made, or before the launch.
Ref<Scene> makeScene(Destination screen);

/// Gives a layer class its two factories. A layer is made in two phases: the constructor leaves every
/// member at zero, and `bool init()` builds it.
template <class Self>
struct Factories {
    /// Null when there is no memory or the set-up fails.
    static Ref<Self> create() {
        Ref<Self> layer(new (std::nothrow) Self());
        return layer && layer->init() ? layer : nullptr;
    }

    /// A scene whose only child is a new layer; null when `create` gives null.
    static Ref<Scene> createScene() {
        const Ref<Self> layer = create();
        if (!layer) return nullptr;
        auto scene = make<Scene>();
        scene->addChild(layer);
        return scene;
    }
};

}  // namespace tovaline
