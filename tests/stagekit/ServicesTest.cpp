#include <SDL.h>
#include <SDL_mixer.h>

#include "sdl/Mixer.h"
#include "services/Plist.h"
#include "stagekit/BareStage.h"

namespace stagekit {
namespace {

using namespace testing;
using tovaline::contentOf;

TEST(Plists, ReadNestedValuesAsTextAndAbsentOnesAsNothing) {
    const Plist root = Plist::parse(R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>zebra</key><true/>
        <key>group</key><dict><key>x</key><real>1.5</real><key>y</key><string> 12 units</string></dict>
        <key>list</key><array><string>a &amp; b</string><integer>2</integer></array>
        </dict></plist>)");
    EXPECT_TRUE(root["zebra"].isTrue());
    EXPECT_EQ(root["group"]["x"].number(), 1.5f);
    EXPECT_EQ(root["group"]["y"].number(), 12);
    EXPECT_EQ(root["list"].at(0).text(), "a & b");
    EXPECT_EQ(root["list"].number(7), 7);
    EXPECT_FALSE(root["list"].at(2)["x"].exists());
    EXPECT_FALSE(Plist::parse("<plist><array/></plist>").exists());
}

TEST(Plists, SurviveBottomlessNesting) {
    std::string xml = "<plist><dict><key>k</key>";
    for (const char* tag : {"<array>", "</array>"}) {
        for (int depth = 0; depth < 200000; ++depth) xml += tag;
    }
    EXPECT_TRUE(Plist::parse(xml + "</dict></plist>")["k"].exists());
}

struct SavedSettings : BareStage {
    std::filesystem::path file = folder.path() / "saved.xml";
};

TEST_F(SavedSettings, SurviveARestartOnceFlushed) {
    Settings first(file);
    first.setBool("on", true)
        .setInt("1000", -3)
        .setFloat("ratio", 0.91f)
        .setString("<odd key>", " \"a\"\n")
        .flush();
    first.setInt("unflushed", 1);

    const Settings second(file);
    EXPECT_TRUE(second.getBool("on"));
    EXPECT_EQ(second.getInt("1000"), -3);
    EXPECT_EQ(second.getFloat("ratio"), 0.91f);
    EXPECT_EQ(second.getString("<odd key>"), " \"a\"\n");
    EXPECT_EQ(second.getInt("unflushed"), 0);
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(SavedSettings, EveryDamagedFileIsSetAsideNotOverwritten) {
    for (const char* damage : {"<settings><setting key=", "junk"}) {
        folder.write("saved.xml", damage);
        Settings(file).setInt("fresh", 1).flush();
    }
    EXPECT_EQ(contentOf(folder.path() / "saved.xml.damaged"), "<settings><setting key=");
    EXPECT_EQ(contentOf(folder.path() / "saved.xml.damaged-2"), "junk");
    EXPECT_EQ(Settings(file).getInt("fresh"), 1);
    EXPECT_THAT(logged, SizeIs(2));
}

TEST_F(SavedSettings, AnUnwritableDirectoryCostsOneWarning) {
    folder.write("not a directory", "");
    Settings settings(folder.path() / "not a directory" / "saved.xml");
    settings.setInt("a", 1).flush();
    settings.setInt("a", 2).flush();
    EXPECT_EQ(settings.getInt("a"), 2);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("cannot save")));
}

using Mixer = BareStage;

TEST_F(Mixer, StopsEffectsByIdAndTakesBrokenSoundsForSilence) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::filesystem::copy(TOVALINE_SOURCE_ASSETS "/HV_blower.mp3", folder.path());
    folder.write("broken.mp3", "no sound");
    const std::unique_ptr<Audio> speakers = sdl::openAudio(files);

    const SoundId first = speakers->playEffect("HV_blower.mp3", Playing::Looped);
    speakers->stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 0);
    for (int more = 0; more < 100; ++more) speakers->playEffect("HV_blower.mp3", Playing::Looped);
    const int playing = Mix_Playing(-1);
    speakers->stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), playing);

    speakers->stopAllEffects();
    EXPECT_EQ(speakers->playEffect(""), kNoSound);
    speakers->playEffect("broken.mp3");
    speakers->playMusic("absent.mp3", Playing::Looped);
    EXPECT_EQ(Mix_Playing(-1) + Mix_PlayingMusic(), 0);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("broken.mp3"), HasSubstr("absent.mp3")));

    speakers->playMusic("HV_blower.mp3", Playing::Looped);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    speakers->stopMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

}  // namespace
}  // namespace stagekit
