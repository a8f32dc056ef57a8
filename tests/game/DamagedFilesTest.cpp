// TOVALINE_FUZZ_ROUNDS=20000 makes a real fuzzing run of these.
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/stat.h>

#include "core/Log.h"
#include "game/RandomPlayer.h"
#include "scene/Label.h"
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

// What stands where a file should be must be refused before it is opened: a reader would wait on a pipe
// for ever, and take a folder's size for its length.
TEST_F(DamagedFiles, WhatIsNoFileIsNamedAsMissingAndNeverOpened) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const std::unique_ptr<Audio> speakers = sdl::openAudio(stage().files());
    const std::pair<std::string, std::function<void(const std::filesystem::path&)>> strangers[] = {
        {"pipe", [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"folder", [](const auto& path) { std::filesystem::create_directory(path); }},
    };
    const std::pair<std::string, std::function<void(const std::string&)>> uses[] = {
        {"picture.png", [](const std::string& name) { make<Sprite>(name); }},
        {"config.plist", [](const std::string& name) { Plist::load(stage().files(), name); }},
        {"effect.mp3", [&](const std::string& name) { speakers->playEffect(name, Playing::Once); }},
        {"music.mp3", [&](const std::string& name) { speakers->playMusic(name, Playing::Looped); }},
        {"letters.ttf", [](const std::string& name) { Label::withFontFile("Aa", name, 20); }},
    };
    for (const auto& [stranger, makeOne] : strangers) {
        for (const auto& [file, use] : uses) {
            const std::string name = stranger + " " + file;
            makeOne(folder.path() / name);
            use(name);
            EXPECT_THAT(player.missing(), Contains(name));
        }
    }
}

/// The controls that a child goes through the game by.
constexpr std::array kWayThrough{"play_portrait.png",         "MainScreen_play.png",
                                 "levelscreen_hair_salon.png", "levelscreen_spa.png",
                                 "levelscreen_treatment.png",  "levelscreen_makeup.png",
                                 "levelscreen_dressup.png",    "Setting_next.png",
                                 "Setting_2_11.png",           "levelscreen_home.png"};
/// Each activity in the order of the next buttons, and the class of its screen.
constexpr std::array kActivities{std::pair{Place::Salon, "HairSalon"}, std::pair{Place::Spa, "Phase5"},
                                 std::pair{Place::Treatment, "TreatmentView"},
                                 std::pair{Place::Makeup, "MakeUp"}, std::pair{Place::DressUp, "DressupNew"}};

// A control whose picture cannot be read keeps the size that its picture was made with, whatever other
// file is lost with it, so that a child can still go everywhere by it.
TEST(BrokenButtons, StillLeadOnWhereTheyStand) {
    const ScratchDirectory assets;
    for (const auto& file : std::filesystem::directory_iterator(kAssets)) {
        const std::string name = file.path().filename();
        if (std::ranges::count(kWayThrough, name) > 0) {
            assets.write(name, "");
        } else if (file.path().extension() == ".plist") {
            assets.write(name, "<plist><dict><key>");
        } else {
            std::filesystem::create_symlink(file.path(), assets.path() / name);
        }
    }

    Player player({.assets = assets.path()});
    for (auto activity = kActivities.begin(); activity != kActivities.end(); ++activity) {
        player.open(activity->first);
        EXPECT_EQ(player.screen(), activity->second);
        if (activity + 1 != kActivities.end()) {
            player.tap("Setting_next.png").wait(7s);
            EXPECT_EQ(player.screen(), (activity + 1)->second);
        }
        player.tap("Setting_2_11.png").wait(2s);
        EXPECT_EQ(player.screen(), "LevelScreen");
    }
    player.tap("levelscreen_home.png").wait(2s);
    EXPECT_EQ(player.screen(), "MainScreen");
    EXPECT_THAT(player.missing(), IsSupersetOf(kWayThrough));
}

// Each numbered key names a flag to clear at the start. Saving the whole file after every one of them
// took the start a minute.
TEST(ManySavedKeys, AreClearedWithASaveOrTwo) {
    const ScratchDirectory data;
    std::string xml = "<settings><setting key=\"SpineResetData\" value=\"11000\"/>";
    for (int key = 1000; key < 11000; ++key) {
        xml += formatted("<setting key=\"%d\" value=\"pose %d\"/>", key, key);
    }
    data.write("settings.xml", xml + "</settings>");

    // Every save makes a draft and puts it in the settings' place. The two kinds of event take turns, so
    // that none is merged with the one before it.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(inotify_add_watch(watch, data.path().c_str(), IN_CREATE | IN_MOVED_TO), 0);
    {
        const Player player({.data = data.path()});
        EXPECT_EQ(settings().getInt("SpineResetData"), 1000);
    }
    int saves = 0;
    std::array<char, 1 << 16> events{};
    for (ssize_t bytes; (bytes = read(watch, events.data(), events.size())) > 0;) {
        for (ssize_t at = 0; at < bytes;) {
            const auto& event = *reinterpret_cast<inotify_event*>(&events[at]);
            saves += (event.mask & IN_MOVED_TO) != 0;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
        }
    }
    close(watch);
    EXPECT_GE(saves, 1);
    EXPECT_LE(saves, 8);
    EXPECT_THAT(contentOf(data.path() / "settings.xml"),
                HasSubstr("key=\"SpineDataFlag_pose 10999\" value=\"false\""));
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
