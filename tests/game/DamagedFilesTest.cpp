// TOVALINE_FUZZ_ROUNDS=20000 makes a real fuzzing run of these.
#include <gmock/gmock.h>

#include "game/RandomPlayer.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"
#include "sdl/Mixer.h"

namespace tovaline {
namespace {

using namespace testing;

const std::filesystem::path kAssets = TOVALINE_SOURCE_ASSETS;

std::string damaged(std::string bytes, Random& chance) {
    constexpr std::array kNastyTexts{"-1", "1e38",    "nan",    "99999999999999999999",
                                     "<",  "</dict>", "<dict>", "\xff\xff"};
    const auto anywhere = [&] {
        return static_cast<std::size_t>(chance.below(static_cast<int>(bytes.size())));
    };
    if (chance.below(4) == 0) return bytes.substr(0, anywhere());
    for (int wounds = 1 + chance.below(8); wounds > 0; --wounds) {
        const std::size_t digit = bytes.find_first_of("0123456789", anywhere());
        if (chance.coinToss() && digit != std::string::npos) {
            bytes.replace(digit, 1, kNastyTexts[chance.below(kNastyTexts.size())]);
        } else {
            bytes[anywhere()] = static_cast<char>(chance.next());
        }
    }
    return bytes;
}

struct DamagedFiles : Test {
    /// Writes many damaged copies of a file under its own name, and calls `use` on each.
    void forEachDamaged(const std::filesystem::path& original, const std::function<void()>& use) {
        const std::string bytes = contentOf(original);
        ASSERT_THAT(bytes, Not(IsEmpty()));
        for (int round = effort("TOVALINE_FUZZ_ROUNDS", 60); round > 0; --round) {
            folder.write(original.filename(), damaged(bytes, chance));
            use();
        }
    }

    Random chance{1};
    ScratchDirectory folder;
    Player player{{.assets = folder.path()}};
};

TEST_F(DamagedFiles, Pictures) {
    forEachDamaged(kAssets / "Setting_next.png",
                   [] { make<Sprite>("Setting_next.png"), stage().textures().clear(); });
    EXPECT_THAT(player.missing(), Contains("Setting_next.png"));
}

TEST_F(DamagedFiles, Particles) {
    const std::string texture = Plist::parse(contentOf(kAssets / "eventPartical1.plist"))["texture"].text();
    std::filesystem::copy(kAssets / texture, folder.path());
    forEachDamaged(kAssets / "eventPartical1.plist", [&] {
        Node* burst = player.layer().addChild(make<ParticleSystem>("eventPartical1.plist"));
        burst->setPosition({384, 512});
        player.wait(0.1s).draw();
        burst->removeFromParent();
    });
    EXPECT_THAT(player.missing(), Contains("eventPartical1.plist"));
}

TEST_F(DamagedFiles, Sounds) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const std::unique_ptr<Audio> speakers = sdl::openAudio(stage().files());
    int copy = 0;
    forEachDamaged(kAssets / "Other button.mp3", [&] {
        // The mixer remembers recent sounds by name.
        const std::string name = std::to_string(copy++ % 100) + ".mp3";
        std::filesystem::rename(folder.path() / "Other button.mp3", folder.path() / name);
        speakers->playEffect(name, Playing::Looped);
        speakers->playMusic(name, Playing::Looped);
        speakers->stopAllEffects();
        speakers->stopMusic();
    });
}

TEST_F(DamagedFiles, SavedSettings) {
    forEachDamaged(stage().files().writableDirectory() / "settings.xml", [&] {
        const Settings settings(folder.path() / "settings.xml");
        for (const std::string& key : settings.keys()) settings.getInt(key), settings.getFloat(key);
        std::filesystem::remove(folder.path() / "settings.xml.damaged");
    });
    EXPECT_THAT(player.logged(), Contains(HasSubstr("set aside")));
}

}  // namespace
}  // namespace tovaline
