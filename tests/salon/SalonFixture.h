#pragma once

#include <gmock/gmock.h>

#include "salon/Walkthrough.h"

namespace tovaline::salon {

using namespace testing;

inline constexpr std::size_t kFrontCount = 273;
inline constexpr std::size_t kBackCount = 94;
inline constexpr Vec2 kFringe{384, 720};
inline constexpr Vec2 kLeftBunch{100, 620};
inline constexpr Vec2 kBareWall{384, 930};

/// The salon, open and ready for touches.
class Salon : public Test {
protected:
    Salon() { hair = strands(player.open(Place::Salon)); }

    /// One move of the selected tool, arriving from `from`. No time passes and the finger stays down.
    void touch(Vec2 point, Vec2 from = kBareWall) { player.down(from).move(point); }

    std::vector<Node*> hairUnder(Vec2 point) const {
        std::vector<Node*> found;
        std::ranges::copy_if(hair, std::back_inserter(found), [point](const Node* strand) {
            return Rect::of(strand->size()).contains(strand->fromWindow(point));
        });
        return found;
    }
    template <class Test>
    std::size_t countHair(Test passes) const {
        return std::ranges::count_if(hair, passes);
    }
    std::size_t count(std::string_view picture) const { return player.findAll(picture).size(); }
    std::size_t timesHeard(const std::string& sound) const {
        return std::ranges::count(player.heard(), sound);
    }

    Player player;
    std::vector<Node*> hair;
};

}  // namespace tovaline::salon
