/*
 * Plays a sound together with a particle effect after a delay. The request waits in two fields
 * that the timer reads only when it fires, so the latest values decide which of the two bursts
 * appears.
 */
#include "kit/ParticleSetup.h"

#include "kit/Builders.h"
#include "kit/Layout.h"
#include "scene/Stage.h"

namespace tovaline {

void ParticleSetup::ResetParticle(bool fullScreen, Vec2 point, float delaySeconds) {
    isFullScreen = fullScreen;
    burstPosition = point;
    after(delaySeconds, &ParticleSetup::ResetTimer);
}

void ParticleSetup::ResetTimer() {
    if (isFullScreen) {
        const Vec2 topCentre = stage().windowSize().at({0.5f, 1});
        burst("SFX_fullScreen_Sparcle.mp3", "PhaseCompleteParticle.plist", topCentre, 9990);
    } else {
        burst("particle 1.mp3", "eventPartical1.plist", burstPosition, 10000);
    }
}

void ParticleSetup::burst(const char* sound, const char* plist, Vec2 position, int z) {
    audio().playEffect(sound);
    // Only the emitter's scale takes the layout factors; the position is used as given.
    setLayoutScale(AddParticle(this, plist, position, false, false, z));
}

}  // namespace tovaline
