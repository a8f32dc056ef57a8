/*
 * Keeps a table of scene factories indexed by destination, which setSceneFactory fills and
 * makeScene reads; an entry not yet set is null and makes makeScene return null.
 */
#include "kit/Factories.h"

#include <array>

namespace tovaline {
namespace {

// The dress-up is the last destination.
constexpr auto kDestinations = static_cast<std::size_t>(Destination::DressUp) + 1;
std::array<SceneFactory, kDestinations> factories{};

}  // namespace

void setSceneFactory(Destination screen, SceneFactory factory) {
    factories.at(static_cast<std::size_t>(screen)) = factory;
}

Ref<Scene> makeScene(Destination screen) {
    const SceneFactory factory = factories.at(static_cast<std::size_t>(screen));
    return factory ? factory() : nullptr;
}

}  // namespace tovaline
