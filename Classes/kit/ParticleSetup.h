#pragma once

#include "kit/Factories.h"

namespace tovaline {

/// The sparkle layer: empty until a screen asks it for a burst.
class ParticleSetup : public Layer, public Factories<ParticleSetup> {
public:
    bool init() { return true; }

    /// After the delay, a small sparkle at the point or the celebration over the whole screen. Asking
    /// again before it fires changes the kind and the point of the one burst, but not its time.
    void ResetParticle(bool fullScreen, Vec2 point, float delaySeconds);

private:
    void ResetTimer();
    void burst(const char* sound, const char* plist, Vec2 position, int z);

    bool isFullScreen = false;
    Vec2 burstPosition;
};

}  // namespace tovaline
