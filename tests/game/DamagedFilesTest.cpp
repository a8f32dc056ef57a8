// TOVALINE_FUZZ_ROUNDS=20000 makes a real fuzzing run of these.
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>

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

// The sanitizer holds freed memory back for a while, so the memory of the process would count every
// start afresh: it tells of each block instead, and the test adds them up. Elsewhere freed memory is used
// again, and the most that the process has held tells the same.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void*);

std::atomic<std::ptrdiff_t> heldBytes = 0;
std::atomic<std::ptrdiff_t> mostHeldBytes = 0;

void noteTaken(const volatile void*, std::size_t bytes) {
    const std::ptrdiff_t held = heldBytes += static_cast<std::ptrdiff_t>(bytes);
    std::ptrdiff_t most = mostHeldBytes;
    while (held > most && !mostHeldBytes.compare_exchange_weak(most, held)) {
    }
}

void noteGiven(const volatile void* block) {
    if (block) heldBytes -= static_cast<std::ptrdiff_t>(__sanitizer_get_allocated_size(block));
}

std::ptrdiff_t mostBytesHeld() {
    [[maybe_unused]] static const int hooked =
        __sanitizer_install_malloc_and_free_hooks(noteTaken, noteGiven);
    return mostHeldBytes;
}

void forgetMostBytesHeld() {
    mostBytesHeld();
    mostHeldBytes = heldBytes.load();
}
#else
std::ptrdiff_t mostBytesHeld() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::ptrdiff_t>(usage.ru_maxrss) * 1024;
}

void forgetMostBytesHeld() {}
#endif

/// How far the memory held rises above what it was, at most, while `work` runs.
std::ptrdiff_t mostBytesTakenBy(const std::function<void()>& work) {
    forgetMostBytesHeld();
    const std::ptrdiff_t before = mostBytesHeld();
    work();
    return mostBytesHeld() - before;
}

constexpr std::ptrdiff_t kMegabyte = 1 << 20;

/// Fills a folder with links to every asset, so that a test can replace one of them.
void linkAssetsInto(const ScratchDirectory& folder) {
    for (const auto& file : std::filesystem::directory_iterator(kAssets)) {
        std::filesystem::create_symlink(file.path(), folder.path() / file.path().filename());
    }
}

/// Frames of MPEG-2 layer III that hold nothing, as an encoder writes silence at 8 kbit/s, 16 kHz and in
/// mono: a header, and side information of zeros. Each is 36 bytes long and plays for 36 ms.
std::string silence(std::size_t bytes) {
    const std::string frame = std::string("\xff\xf3\x18\xc0", 4) + std::string(32, '\0');
    std::string frames;
    while (frames.size() + frame.size() <= bytes) frames += frame;
    return frames;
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

// A megabyte of silence was decoded whole before it played, to 185 MB, in most of a second of one frame.
TEST_F(DamagedFiles, EffectsTooLongToHoldAreRefusedUndecoded) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const std::unique_ptr<Audio> speakers = sdl::openAudio(stage().files());
    folder.write("short.mp3", silence(100'000));  // small enough, but it plays for 100 s
    folder.write("long.mp3", silence(1 << 20));
    player.forget();
    const std::ptrdiff_t taken = mostBytesTakenBy([&] {
        speakers->playEffect("short.mp3");
        speakers->playEffect("long.mp3");
    });
    EXPECT_LT(taken, 10 * kMegabyte);
    EXPECT_THAT(player.missing(), IsSupersetOf({"short.mp3", "long.mp3"}));
    EXPECT_THAT(player.logged(), ElementsAre(HasSubstr("\"short.mp3\": it plays for 100 s"),
                                             HasSubstr("\"long.mp3\": it has 1048572 bytes")));
}

TEST(ShippedSounds, AllPlayThroughTheRealMixer) {
    const std::set<std::string> music{"LEVEL  SCREEN.mp3", "main screen  music.mp3"};
    const Player player;
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const std::unique_ptr<Audio> speakers = sdl::openAudio(stage().files());
    for (const auto& file : std::filesystem::directory_iterator(kAssets)) {
        const std::string name = file.path().filename();
        if (music.contains(name)) speakers->playMusic(name, Playing::Looped);
        if (!music.contains(name) && file.path().extension() == ".mp3") speakers->playEffect(name);
    }
    EXPECT_THAT(player.missing(), IsEmpty());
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

std::string nameOfCase(const std::string& file) {
    std::string name;
    const auto isLetterOrDigit = [](unsigned char letter) { return std::isalnum(letter) != 0; };
    std::ranges::copy_if(file, std::back_inserter(name), isLetterOrDigit);
    return name;
}

// Read whole, a plist of half a gigabyte took twice its size, and a picture more than its size.
struct HugeFiles : TestWithParam<std::string> {};

TEST_P(HugeFiles, AreTakenForBrokenUnreadAndTheStartGoesOn) {
    const std::ptrdiff_t unbroken = mostBytesTakenBy([] { Player().open(Place::Salon); });

    const ScratchDirectory assets;
    linkAssetsInto(assets);
    const std::filesystem::path huge = assets.path() / GetParam();
    std::filesystem::remove(huge);
    assets.write(GetParam(), "");
    std::filesystem::resize_file(huge, std::uintmax_t{512} << 20);  // a hole, which costs no disk

    const std::ptrdiff_t damaged = mostBytesTakenBy([&] {
        Player player({.assets = assets.path()});
        const std::string warning =
            formatted("broken asset \"%s\": it has 536870912 bytes", GetParam().c_str());
        EXPECT_THAT(player.logged(), Contains(StartsWith(warning)));
        player.open(Place::Salon);
        EXPECT_EQ(player.screen(), "HairSalon");
        EXPECT_THAT(player.missing(), ElementsAre(GetParam()));
    });
    EXPECT_LT(damaged, unbroken + 60 * kMegabyte);
}

INSTANTIATE_TEST_SUITE_P(
    , HugeFiles, Values("MultiLanguage.plist", "HairSalonConfig.plist", "splash_brivora_portarit.png"),
    [](const auto& file) { return nameOfCase(file.param); });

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
