#pragma once

#include <cstdlib>

#include "core/Text.h"
#include "support/Player.h"

namespace tovaline {

/// How hard the random tests try: `usual`, unless the environment variable asks for more.
inline int effort(const char* variable, int usual) {
    const char* asked = std::getenv(variable);
    return leadingInt(asked ? asked : "").value_or(usual);
}

/// A toddler: taps, scribbles, lets go at any moment, presses keys and wanders off to other apps.
class RandomPlayer {
public:
    enum Leaving { kMayLeave, kStays };

    RandomPlayer(Player& player, std::uint32_t seed, Leaving leaving)
        : player_(player), chance_(seed), mayLeave_(leaving == kMayLeave) {}

    /// Plays on for at least this many inputs, then lets go and waits until all has settled.
    void play(int inputs) {
        for (const int last = inputs_ + inputs; inputs_ < last;) doSomething();
        if (stage().isPaused()) player_.foreground();
        player_.up(player_.finger()).wait(8s);
    }

private:
    void doSomething() {
        ++inputs_;
        const int roll = chance_.below(100);
        if (roll < 40) {
            touch(0);
        } else if (roll < 75) {
            touch(chance_.below(40));
        } else if (roll < 92) {
            player_.wait(Seconds(chance_.fraction() * 1.5));
        } else if (roll < 94) {
            player_.key(mayLeave_ && chance_.below(4) == 0 ? kBackKey : 7 + chance_.below(100));
        } else if (roll < 96) {
            player_.background().wait(Seconds(chance_.fraction())).foreground();
        } else if (roll < 98) {
            player_.banner(chance_.coinToss() ? std::to_string(70 + chance_.below(30)) : "junk");
        } else if (chance_.below(20) == 0) {
            player_.draw();
        }
    }

    void touch(int moves) {
        const Vec2 start = somewhere();
        if (!mayLeave_ && isOnAWayOut(start)) return;
        player_.down(start);
        for (Vec2 goal = somewhere(); moves > 0; --moves, ++inputs_) {
            if (chance_.below(10) == 0) goal = somewhere();
            const Vec2 tremble{chance_.around(0, 25), chance_.around(0, 25)};
            player_.move(player_.finger() + (goal - player_.finger()) * chance_.fraction() + tremble);
            player_.wait(kOneFrame * (chance_.below(30) == 0 ? chance_.below(150) : 1));
        }
        // Now and then the release never comes, and the next touch begins without it.
        if (chance_.below(25) != 0) player_.up(player_.finger());
        player_.wait(kOneFrame * chance_.below(40));
    }

    /// Anywhere in the window or just outside it, but more often on a picture, and most of all on the panel.
    Vec2 somewhere() {
        const Vec2 anywhere{chance_.around(384, 400), chance_.around(512, 530)};
        if (chance_.below(4) == 0) return anywhere;
        const Rect area = chance_.coinToss() ? Rect{0, 0, 768, 220} : Rect{0, 0, 768, 1024};
        std::vector<Vec2> pictures;
        player_.layer().visitInDrawingOrder([&](const Node& node) {
            if (node.picture().empty() || !node.isShowing()) return;
            if (const Rect box = node.boxInWindow(); !box.isEmpty() && area.contains(box.centre())) {
                pictures.push_back(box.centre());
            }
        });
        return pictures.empty() ? anywhere : pictures[chance_.below(static_cast<int>(pictures.size()))];
    }

    bool isOnAWayOut(Vec2 point) const {
        return player_.find("Setting_2_11.png").boxInWindow().contains(point) ||
               player_.find("Setting_next.png").boxInWindow().contains(point);
    }

    Player& player_;
    Random chance_;
    bool mayLeave_;
    int inputs_ = 0;
};

}  // namespace tovaline
