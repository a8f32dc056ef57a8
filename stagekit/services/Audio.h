#pragma once

#include <string>

namespace stagekit {

/// Names one playing of an effect. Ids are never given out twice, so stopping an old one is harmless.
using SoundId = unsigned int;
inline constexpr SoundId kNoSound = 0;

enum class Playing { Once, Looped };

/// One piece of music and any number of effects. This base class is silence, for machines without a
/// sound device.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void playMusic(const std::string& /*name*/, Playing /*playing*/) {}
    virtual void stopMusic() {}
    virtual void setMusicVolume(float /*volume*/) {}

    /// An empty name plays nothing.
    SoundId playEffect(const std::string& name, Playing playing = Playing::Once) {
        if (name.empty()) return kNoSound;
        startEffect(++lastId_, name, playing);
        return lastId_;
    }
    virtual void stopEffect(SoundId /*id*/) {}
    virtual void stopAllEffects() {}
    virtual void pauseAllEffects() {}
    virtual void resumeAllEffects() {}
    virtual void setEffectsVolume(float /*volume*/) {}

private:
    virtual void startEffect(SoundId /*id*/, const std::string& /*name*/, Playing /*playing*/) {}

    SoundId lastId_ = kNoSound;
};

}  // namespace stagekit
