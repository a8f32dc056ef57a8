/*
 * Turns calls meant for speakers and a host into entries of one shared journal, stamped with the
 * journal's own clock, which the owner must move. Sounds of known length also get an entry in a
 * voice table, whose remaining time runs down as the owner advances it, so the journal tells what
 * was asked for and the table what can still be heard.
 */
#include "support/Journal.h"

#include "motion/Action.h"
#include "sdl/Mixer.h"

namespace tovaline {

void Journal::write(Event event) {
    event.time = now;
    events.push_back(std::move(event));
}

// The length is cached, 0 included, so a sound that cannot be measured is not measured again, yet
// each request for it calls reportMissing.
double RecordedAudio::lengthOf(const std::string& name) {
    if (!lengths_.contains(name)) lengths_[name] = sdl::measureSound(files_.asset(name)).value_or(0);
    if (lengths_[name] == 0) files_.reportMissing(name);
    return lengths_[name];
}

// The length is looked up only for the missing-file report. Music gets no voice, so pausing and
// stopping effects do not touch it.
void RecordedAudio::playMusic(const std::string& name, Playing /*playing*/) {
    journal_.write({.kind = Event::Music, .name = name});
    lengthOf(name);
}

void RecordedAudio::startEffect(SoundId id, const std::string& name, Playing playing) {
    const bool loops = playing == Playing::Looped;
    journal_.write({.kind = Event::Effect, .name = name, .id = id, .loop = loops});
    // An effect of length 0 stays in the journal but gets no voice.
    if (const double seconds = lengthOf(name); seconds > 0) voices_[id] = {name, loops ? kForever : seconds};
}

// Extracting removes the voice and tells whether there was one. An effect that has already run out
// therefore writes no Stop.
void RecordedAudio::stopEffect(SoundId id) {
    if (const auto voice = voices_.extract(id)) {
        journal_.write({.kind = Event::Stop, .name = voice.mapped().name, .id = id});
    }
}

void RecordedAudio::stopAllEffects() {
    while (!voices_.empty()) stopEffect(voices_.begin()->first);
}

void RecordedAudio::pauseAllEffects() {
    for (auto& [id, voice] : voices_) voice.isPaused = true;
}

void RecordedAudio::resumeAllEffects() {
    for (auto& [id, voice] : voices_) voice.isPaused = false;
}

void RecordedAudio::setMusicVolume(float volume) {
    journal_.write({.kind = Event::Volume, .name = "music", .value = volume});
}

void RecordedAudio::setEffectsVolume(float volume) {
    journal_.write({.kind = Event::Volume, .name = "effects", .value = volume});
}

void RecordedAudio::advance(double seconds) {
    for (auto& [id, voice] : voices_) {
        if (!voice.isPaused) voice.secondsLeft -= seconds;
    }
    // Effects that end by themselves leave without a Stop entry.
    std::erase_if(voices_, [](const auto& entry) { return entry.second.secondsLeft <= 0; });
}

std::vector<std::string> RecordedAudio::playingEffects() const {
    std::vector<std::string> names;
    for (const auto& [id, voice] : voices_) names.push_back(voice.name);
    return names;
}

std::vector<std::string> RecordedAudio::playingLoops() const {
    std::vector<std::string> names;
    for (const auto& [id, voice] : voices_) {
        // The comparison is exact, so kForever must stay unchanged when advance subtracts from it.
        if (voice.secondsLeft == kForever) names.push_back(voice.name);
    }
    return names;
}

bool RecordedHost::call(const HostMethod& method, const std::vector<HostArgument>& arguments) {
    // A lacking method is refused before anything is written.
    if (lacks.contains(method.name)) return false;
    journal_.write({.kind = Event::HostCall, .name = method.name, .arguments = arguments});
    return true;
}

void RecordedHost::showMessage(const std::string& text, const std::string& /*title*/) {
    journal_.write({.kind = Event::Message, .name = text});
}

}  // namespace tovaline
