// Stand-ins for the speakers and the host that write down what the game asks of them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/Audio.h"
#include "services/Files.h"
#include "services/Host.h"

namespace tovaline {

using namespace stagekit;

struct Event {
    enum Kind { Effect, Stop, Music, Volume, HostCall, Message, Log, Missing };

    Kind kind;
    std::string name;
    SoundId id = kNoSound;                     // Effect, Stop
    bool loop = false;                         // Effect
    float value = 0;                           // Volume
    std::vector<HostArgument> arguments = {};  // HostCall
    double time = 0;
};

class Journal {
public:
    void write(Event event);

    double now = 0;
    std::vector<Event> events;
};

/// Knows how long each sound is, and so which effects are still playing.
class RecordedAudio final : public Audio {
public:
    RecordedAudio(Journal& journal, Files& files) : journal_(journal), files_(files) {}

    void playMusic(const std::string& name, Playing playing) override;
    void setMusicVolume(float volume) override;
    void stopEffect(SoundId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

    void advance(double seconds);
    std::vector<std::string> playingEffects() const;
    std::vector<std::string> playingLoops() const;

private:
    struct Voice {
        std::string name;
        double secondsLeft;
        bool isPaused = false;
    };

    void startEffect(SoundId id, const std::string& name, Playing playing) override;
    double lengthOf(const std::string& name);

    Journal& journal_;
    Files& files_;
    std::map<SoundId, Voice> voices_;
    std::map<std::string, double> lengths_;
};

class RecordedHost final : public Host {
public:
    explicit RecordedHost(Journal& journal) : journal_(journal) {}

    bool call(const HostMethod& method, const std::vector<HostArgument>& arguments) override;
    void showMessage(const std::string& text, const std::string& title) override;

    /// The methods that this host pretends not to have.
    std::set<std::string> lacks;

private:
    Journal& journal_;
};

}  // namespace tovaline
