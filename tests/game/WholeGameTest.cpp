#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <span>

#include "game/Walkthrough.h"
#include "sdl/Mixer.h"
#include "sdl/Sdl.h"
#include "shell/PictureSizes.h"
#include "services/Plist.h"

namespace tovaline {
namespace {

using namespace testing;

TEST(WholeGame, IsPlayedByTouchesAloneFromTheSplashToTheDoneButton) {
    Player player;
    playWholeGame(player);

    std::vector<std::string> story;
    for (const Event& event : player.events()) {
        if (event.name == "sendScreen") story.push_back(std::get<std::string>(event.arguments.at(0)));
        if (event.kind == Event::Effect && event.name == "SFX_fullScreen_Sparcle.mp3")
            story.emplace_back("hooray");
    }
    EXPECT_THAT(story,
                ElementsAre("zennavora : MainScreen", "zennavora : LevelScreen", "zennavora : HairSalon",
                            "zennavora : Dressup", "hooray", "zennavora : TreatmentView", "hooray",
                            "zennavora : MakeUp", "hooray", "zennavora : DressupNew", "hooray"));
    EXPECT_THAT(player.missing(), IsEmpty());
    EXPECT_THAT(player.playingLoops(), IsEmpty());
}

/// As a share of the loudest sample there can be; 0 for a file that does not decode.
double peakOf(const std::filesystem::path& file) {
    const sdl::Owned<Mix_Chunk, Mix_FreeChunk> sound(Mix_LoadWAV(file.c_str()));
    if (!sound || sound->alen == 0) return 0;
    const auto [lowest, highest] =
        std::ranges::minmax(std::span(reinterpret_cast<Sint16*>(sound->abuf), sound->alen / 2));
    return std::max<int>(-lowest, highest) / 32768.0;
}

TEST(WholeGame, EveryAssetLoadsAndEverySoundIsHeardWithoutClipping) {
    const Player player;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(TOVALINE_SOURCE_ASSETS)) {
        const std::string name = file.filename();
        if (name.ends_with(".mp3")) {
            EXPECT_TRUE(sdl::measureSound(file)) << name;
            EXPECT_THAT(peakOf(file), AllOf(Gt(0.02), Lt(0.95))) << name;
        } else if (name.ends_with(".plist")) {
            const Plist plist = Plist::load(stage().files(), name);
            if (plist["texture"].exists()) loadTexture(plist["texture"].text());
        } else {
            loadTexture(name);
        }
        stage().textures().clear();
    }
    EXPECT_THAT(player.missing(), IsEmpty());
}

// The game falls back on these sizes when it cannot read a picture.
TEST(WholeGame, KnowsTheSizeOfEveryPicture) {
    const Player player;
    const PictureSizes sizes = shippedPictureSizes();
    std::size_t pictures = 0;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(TOVALINE_SOURCE_ASSETS)) {
        if (file.extension() != ".png") continue;
        ++pictures;
        const Size size = stage().canvas().measurePng(contentOf(file));
        EXPECT_THAT(sizes, Contains(Pair(file.filename().string(), size))) << file.filename();
    }
    EXPECT_EQ(sizes.size(), pictures);
}

// So that a screenshot can be compared exactly, and a reported fault replayed: pictures are decoded
// beside the game, and must take the same places in the shared pages however soon each is done.
TEST(WholeGame, TheSameTouchesDrawTheSameFrames) {
    const auto play = [] {
        Player player({.window = {384, 640}});
        std::vector<Image> frames;
        for (const Place place :
             {Place::Salon, Place::Spa, Place::Treatment, Place::Makeup, Place::DressUp}) {
            player.arriveAt(place);
            for (int shot = 0; shot < 3; ++shot) frames.push_back(player.wait(0.1s).screenshot());
            player.wait(6s).key().wait(1s);
            frames.push_back(player.screenshot());
        }
        return frames;
    };
    // The workers' timing differs from run to run, and a fault shows in some runs only.
    const std::vector<Image> first = play();
    for (int run = 2; run <= 3; ++run) {
        const std::vector<Image> again = play();
        ASSERT_EQ(again.size(), first.size());
        for (std::size_t frame = 0; frame < first.size(); ++frame) {
            EXPECT_TRUE(again[frame].pixels == first[frame].pixels) << "run " << run << ", frame " << frame;
        }
    }
}

}  // namespace
}  // namespace tovaline
