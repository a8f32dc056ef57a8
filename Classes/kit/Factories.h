#pragma once

#include <new>

#include "scene/Layer.h"

namespace tovaline {

using namespace stagekit;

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
