#include "sdl/Mixer.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>

#include "core/Log.h"
#include "sdl/Sdl.h"

namespace stagekit::sdl {
namespace {

// The assets' own rate. Resampling would put a gap into every loop.
constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;

// An effect is decoded whole, in the frame that asks for it: 176 KB of memory and about half a millisecond
// for each second that it plays. The longest effect that ships plays for 3.2 s, and the largest file has
// 38 KB; a longer or larger one is taken for a broken one. Its length is asked before it is decoded, and
// its size bounds what a header that lies about the length can cost: at the lowest rate, 23 MB and 85 ms.
constexpr double kLongestEffect = 30;
constexpr std::uintmax_t kLargestEffectFile = 128 << 10;

class Device {
public:
    Device()
        : isOpen_(audio_.isUp() && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples,
                                                       nullptr, 0) == 0) {}
    ~Device() {
        if (isOpen_) Mix_CloseAudio();
    }

    bool isOpen() const { return isOpen_; }

private:
    Subsystem audio_{SDL_INIT_AUDIO};
    bool isOpen_;
};

[[gnu::format(printf, 5, 6)]] void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints its own errors to standard error, eight lines of them when a machine has no sound card,
/// before the one warning that says so. SDL loads the library by the same name later, and so shares
/// this copy and its quiet handler. The library stays loaded, or the handler would be forgotten.
void quietenAlsa() {
    using Handler = decltype(&ignoreAlsaError);
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    if (void* setHandler = dlsym(library, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(Handler)>(setHandler)(&ignoreAlsaError);
}

int loopsOf(Playing playing) {
    return playing == Playing::Looped ? -1 : 0;
}

int levelOf(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

class Mixer final : public Audio {
public:
    explicit Mixer(Files& files) : files_(files) {
        if (isOpen()) Mix_AllocateChannels(kChannels);
    }

    bool isOpen() const { return device_.isOpen(); }

    void playMusic(const std::string& name, Playing playing) override {
        music_.reset();
        if (isRegularFile(files_.asset(name))) music_.reset(Mix_LoadMUS(files_.asset(name).c_str()));
        if (!music_ || Mix_PlayMusic(music_.get(), loopsOf(playing)) != 0) files_.reportMissing(name);
    }
    void stopMusic() override { music_.reset(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(levelOf(volume)); }

    void stopEffect(SoundId id) override {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (id != kNoSound && channels_[channel].id == id) Mix_HaltChannel(channel);
        }
    }
    void stopAllEffects() override { Mix_HaltChannel(kAllChannels); }
    void pauseAllEffects() override { Mix_Pause(kAllChannels); }
    void resumeAllEffects() override { Mix_Resume(kAllChannels); }
    void setEffectsVolume(float volume) override { Mix_Volume(kAllChannels, levelOf(volume)); }

private:
    static constexpr int kChannels = 24;
    static constexpr int kAllChannels = -1;

    /// A channel keeps its last sound, so the channels are also the cache of recent sounds.
    struct Channel {
        SoundId id = kNoSound;
        std::string name;
        std::shared_ptr<Mix_Chunk> sound;
    };

    void startEffect(SoundId id, const std::string& name, Playing playing) override {
        const std::shared_ptr<Mix_Chunk> sound = load(name);
        if (!sound || sound->alen == 0) return files_.reportMissing(name);
        const int channel = channelToReuse();
        Mix_HaltChannel(channel);
        channels_[channel] = {id, name, sound};
        Mix_PlayChannel(channel, sound.get(), loopsOf(playing));
    }

    std::shared_ptr<Mix_Chunk> load(const std::string& name) const {
        const auto cached = std::ranges::find(channels_, name, &Channel::name);
        if (cached != channels_.end()) return cached->sound;
        if (!files_.fits(name, kLargestEffectFile) || !isShortEnough(name)) return nullptr;
        // The stream stays ours: the mixer forgets to close one that holds no sound.
        const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromFile(files_.asset(name).c_str(), "rb"));
        return {stream ? Mix_LoadWAV_RW(stream.get(), 0) : nullptr, Mix_FreeChunk};
    }

    /// Asking the decoder how long a sound plays costs no decoding: it reckons from the file's size, or
    /// takes what the header says.
    bool isShortEnough(const std::string& name) const {
        const Owned<Mix_Music, Mix_FreeMusic> sound(Mix_LoadMUS(files_.asset(name).c_str()));
        const double seconds = sound ? Mix_MusicDuration(sound.get()) : 0;
        if (seconds > kLongestEffect) {
            files_.reportMissing(
                name, formatted("it plays for %.0f s, and no effect may play for more than %.0f s", seconds,
                                kLongestEffect));
        }
        return seconds <= kLongestEffect;
    }

    /// The channel that has been idle longest or, when all are busy, the one that began first.
    int channelToReuse() const {
        const auto claim = [this](int channel) {
            return std::pair(Mix_Playing(channel), channels_[channel].id);
        };
        int weakest = 0;
        for (int channel = 1; channel < kChannels; ++channel) {
            if (claim(channel) < claim(weakest)) weakest = channel;
        }
        return weakest;
    }

    Files& files_;
    Device device_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
    std::array<Channel, kChannels> channels_;
};

}  // namespace

std::unique_ptr<Audio> openAudio(Files& files) {
    quietenAlsa();
    auto mixer = std::make_unique<Mixer>(files);
    if (mixer->isOpen()) return mixer;
    logWarning("no sound device (%s); playing silently", SDL_GetError());
    return std::make_unique<Audio>();
}

std::optional<double> measureSound(const std::filesystem::path& file) {
    // The decoders work only while a device is open, and opening one is slow: it stays open. One that
    // would not open is asked again next time, so that one refusal does not make every sound unreadable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    static std::unique_ptr<Device> device;
    if (!device || !device->isOpen()) {
        device.reset();
        device = std::make_unique<Device>();
    }
    if (!isRegularFile(file)) return std::nullopt;
    const Owned<Mix_Music, Mix_FreeMusic> sound(Mix_LoadMUS(file.c_str()));
    const double seconds = sound ? Mix_MusicDuration(sound.get()) : 0;
    return seconds > 0 ? std::optional(seconds) : std::nullopt;
}

}  // namespace stagekit::sdl
