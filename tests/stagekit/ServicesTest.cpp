/*
 * Checks the plist reader, the saved settings and the sound mixer against real files in the
 * fixture's folder. Settings keep values in memory until flush() writes them, so tests open a
 * second Settings on the same path to learn what reached the disk. Warnings gather in a shared
 * list, whose length matters as much as its text: a failure that repeats must not warn again. The
 * mixer test reads SDL_mixer's own counts of what is playing.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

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
    // Reading a number skips the leading space and stops at the first letter.
    EXPECT_EQ(root["group"]["y"].number(), 12);
    EXPECT_EQ(root["list"].at(0).text(), "a & b");
    // What is no number gives the fallback passed in, and looking inside something absent gives
    // something absent again, so lookups can be chained without checks.
    EXPECT_EQ(root["list"].number(7), 7);
    EXPECT_FALSE(root["list"].at(2)["x"].exists());
    EXPECT_FALSE(Plist::parse("<plist><array/></plist>").exists());
}

TEST(Plists, SurviveBottomlessNesting) {
    std::string xml = "<plist><dict><key>k</key>";
    // Writes 200000 opening tags and then as many closing ones. A reader that called itself for
    // each level would run out of stack.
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

TEST_F(SavedSettings, AreNotRewrittenWhenNothingChanged) {
    Settings(file).setInt("a", 1).setString("b", "x").flush();
    const auto fileNumber = [this] {
        struct stat status {};
        EXPECT_EQ(stat(file.c_str(), &status), 0);
        // A save puts a new file in the old one's place, which shows as a new inode number even if
        // the content is the same.
        return status.st_ino;
    };
    const ino_t before = fileNumber();
    Settings(file).setInt("a", 1).setString("b", "x").flush();
    EXPECT_EQ(fileNumber(), before);
}

TEST_F(SavedSettings, EveryDamagedFileIsSetAsideNotOverwritten) {
    for (const char* damage : {"<settings><setting key=", "junk"}) {
        folder.write("saved.xml", damage);
        // The first file becomes saved.xml.damaged. That name is then taken, so the second gets -2
        // and both contents survive.
        Settings(file).setInt("fresh", 1).flush();
    }
    EXPECT_EQ(contentOf(folder.path() / "saved.xml.damaged"), "<settings><setting key=");
    EXPECT_EQ(contentOf(folder.path() / "saved.xml.damaged-2"), "junk");
    EXPECT_EQ(Settings(file).getInt("fresh"), 1);
    EXPECT_THAT(logged, SizeIs(2));
}

TEST_F(SavedSettings, AnUnwritableDirectoryCostsOneWarning) {
    folder.write("not a directory", "");
    // A plain file stands where the directory should be, so saving fails whatever rights the test
    // runs with.
    Settings settings(folder.path() / "not a directory" / "saved.xml");
    settings.setInt("a", 1).flush();
    settings.setInt("a", 2).flush();
    EXPECT_EQ(settings.getInt("a"), 2);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("cannot save")));
}

TEST_F(SavedSettings, WhatCannotBeTheirFileIsSetAsideWhole) {
    const std::filesystem::path aside = folder.path() / "saved.xml.damaged";
    const std::pair<const char*, std::function<void()>> strangers[] = {
        {"a folder",
         [&] {
             std::filesystem::create_directory(file);
             folder.write("saved.xml/inside.txt", "kept");
         }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to a folder", [&] { std::filesystem::create_directory_symlink(folder.path(), file); }},
        // Far more than the game ever writes: reading it would cost many times its size in memory.
        {"a file of a megabyte",
         [&] { folder.write("saved.xml", "<settings>" + std::string(1 << 20, ' ') + "</settings>"); }},
    };
    for (const auto& [what, make] : strangers) {
        make();
        Settings(file).setInt("fresh", 1).flush();
        // Looks at the entry itself: is_regular_file on the bare path would follow a link and
        // judge its target.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file))) << what;
        EXPECT_EQ(Settings(file).getInt("fresh"), 1) << what;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside))) << what;
        if (std::string_view(what) == "a folder") {
            EXPECT_EQ(contentOf(aside / "inside.txt"), "kept");
        }
        std::filesystem::remove(file);
        // Frees the name for the next round. For the link this removes the link alone, not the
        // test's own folder behind it.
        std::filesystem::remove_all(aside);
    }
    EXPECT_THAT(logged, AllOf(SizeIs(4), Each(HasSubstr("set aside"))));
}

TEST_F(SavedSettings, WhatCannotBeSetAsideCostsOneWarningAndTheValuesStayInMemory) {
    Settings settings("/proc/self/fdinfo");  // a folder, and nothing in /proc can be moved
    settings.setInt("a", 1).flush();
    // The second save fails like the first but must stay quiet.
    settings.setInt("a", 2).flush();
    EXPECT_EQ(settings.getInt("a"), 2);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("cannot be moved")));
}

TEST_F(SavedSettings, TheDraftsOfKilledSavesAreRemovedAtTheStart) {
    // Process 1 always runs, and none has the largest id.
    const std::set<std::string> kept = {"saved.xml.1.new", "saved.xml.+2147483647.new", "saved.xml.notes.new",
                                        "other.xml.2147483647.new", "notes.txt"};
    // These stay: one belongs to a running process, two have no plain process number in the name,
    // and two are not drafts of this file.
    for (const std::string& name : kept) folder.write(name, "kept");
    // This process has not saved yet, so a draft with its number must come from an earlier process
    // that had the same one.
    folder.write(formatted("saved.xml.%d.new", getpid()), "left by this process");
    // The link is to go, but the file it points to must keep its content.
    std::filesystem::create_symlink(folder.path() / "notes.txt", folder.path() / "saved.xml.2147483647.new");

    // Creating the object is enough to clear the drafts; no flush is needed.
    const Settings settings(file);
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        left.insert(entry.path().filename());
    EXPECT_EQ(left, kept);
    EXPECT_EQ(contentOf(folder.path() / "notes.txt"), "kept");
}

TEST_F(SavedSettings, ADraftIsMadeNewAndNeverWrittenThroughALink) {
    folder.write("victim.txt", "keep me");
    // Created before the links are laid, because its constructor would clear them away and the
    // save would never meet one.
    Settings settings(file);
    // The first target exists and could be overwritten; the second does not and could be created
    // through the link. Neither may happen.
    for (const char* target : {"victim.txt", "made.txt"}) {
        std::filesystem::create_symlink(folder.path() / target,
                                        formatted("%s.%d.new", file.c_str(), getpid()));
        settings.setString("target", target).flush();
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file))) << target;
        EXPECT_EQ(Settings(file).getString("target"), target);
    }
    EXPECT_EQ(contentOf(folder.path() / "victim.txt"), "keep me");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "made.txt"));
    EXPECT_THAT(logged, IsEmpty());
}

/// Whether Python's reader takes the file: it is expat, which holds to the letter of XML 1.0.
bool isStrictXml(const std::filesystem::path& file) {
    const std::string command =
        "python3 -c 'import sys, xml.etree.ElementTree as x; x.parse(sys.argv[1])' '" + file.string() + "'";
    // Zero means that the parser ran to the end without an error; without Python the check fails
    // too.
    return std::system(command.c_str()) == 0;
}

// A damaged or foreign file may hold what XML 1.0 cannot: control characters, or bytes that are no
// UTF-8. Each such character comes back as U+FFFD, which no reader refuses and which joins nothing that
// stood apart: "1", a bell and "0" must not become 10.
TEST_F(SavedSettings, AreWrittenAsXmlThatAStrictReaderTakes) {
    folder.write("saved.xml", "<settings><setting key=\"bell&#7;\" value=\"1&#7;0\"/>"
                              "<setting key=\"latin\" value=\"caf\xe9\"/>"
                              "<setting key=\"kept\" value=\"tab&#9;line&#10;&#13;\u00e9 &lt;&amp;\"/>"
                              "</settings>");
    // The length is given because the text holds a zero byte, where it would otherwise end. The
    // last three bytes are valid UTF-8 for U+FFFF, which XML forbids, so they come back as one
    // replacement character.
    Settings(file).setString("made", std::string("x\0y\x1f\xef\xbf\xbf", 7)).flush();

    EXPECT_TRUE(isStrictXml(file));
    const Settings again(file);
    EXPECT_EQ(again.getString("bell\ufffd"), "1\ufffd0");
    EXPECT_EQ(again.getString("latin"), "caf\ufffd");
    EXPECT_EQ(again.getString("made"), "x\ufffdy\ufffd\ufffd");
    // Tab, line feed and carriage return are allowed in XML and must return unchanged, not as
    // replacements or spaces.
    EXPECT_EQ(again.getString("kept"), "tab\tline\n\r\u00e9 <&");
    EXPECT_THAT(again.keys(), SizeIs(4));
}

using Mixer = BareStage;

TEST_F(Mixer, StopsEffectsByIdAndTakesBrokenSoundsForSilence) {
    // Has to come before the audio is opened. The override priority beats a driver chosen in the
    // environment, so no sound card is needed.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::filesystem::copy(TOVALINE_SOURCE_ASSETS "/HV_blower.mp3", folder.path());
    folder.write("broken.mp3", "no sound");
    const std::unique_ptr<Audio> speakers = sdl::openAudio(files);

    // Looped, so that it cannot end by itself and make the stop look as if it had worked.
    const SoundId first = speakers->playEffect("HV_blower.mp3", Playing::Looped);
    speakers->stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 0);
    for (int more = 0; more < 100; ++more) speakers->playEffect("HV_blower.mp3", Playing::Looped);
    // Taken as a count instead of assuming 100, as the mixer may not have room for them all. The
    // id of the stopped effect must not hit a later one that plays in its place.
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
