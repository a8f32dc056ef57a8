"""Water, steam, mist and shine, and the plain shapes that only their size matters for."""

from studio import PINK, ROSE, SKY, WHITE, YELLOW, box, ellipse, fill, lighter, particles, picture

WATER = [WHITE, lighter(SKY), SKY, "#58b8f2"]
PROBES = {"pimplyeDumy.png": (48, 48), "pimplyeDumy2.png": (240, 240), "showerDumy.png": (60, 240)}


def particle_systems():
    return {
        "shower_view1_particle.plist": particles(
            texture="particle_streak.png", capacity=110, duration=-1, rate=240, life=0.38, lifeSpread=0.07,
            direction=243, directionSpread=13, speed=460, speedSpread=90, gravityY=-700, areaWidth=46,
            areaHeight=14, startSize=22, endSize=46, sizeSpread=0.3, alignToMotion=True, colors=WATER,
            opacity=0.9, fadeIn=0.08, fadeOut=0.3, followsEmitter=True),
        "steamParticle.plist": particles(
            texture="particle_puff.png", capacity=32, duration=-1, rate=22, life=1.2, lifeSpread=0.2,
            direction=90, directionSpread=20, speed=230, speedSpread=50, drag=0.4, areaWidth=80,
            startSize=56, endSize=170, sizeSpread=0.25, rotationSpread=180, spinSpread=50, opacity=0.4,
            fadeIn=0.12, fadeOut=0.6),
        # The bottle shows its mist at half size, and turned 60 degrees clockwise.
        "SprayBottle.plist": particles(
            texture="particle_streak.png", capacity=130, duration=-1, rate=300, life=0.38, lifeSpread=0.1,
            direction=64, directionSpread=26, speed=900, speedSpread=300, drag=2.2, startSize=34, endSize=26,
            sizeSpread=0.4, alignToMotion=True, colors=WATER, fadeOut=0.4, followsEmitter=True),
        # The sparkles fade in once they are clear of the sponge, which they would otherwise bury.
        "power.plist": particles(
            texture="particle_sparkle.png", capacity=30, duration=-1, rate=30, life=0.8, lifeSpread=0.15,
            direction=90, directionSpread=180, speed=300, speedSpread=70, drag=2.2, areaWidth=30,
            areaHeight=20, startSize=46, endSize=24, sizeSpread=0.4, spinSpread=120,
            colors=[WHITE, YELLOW, lighter(YELLOW)], fadeIn=0.3, fadeOut=0.3),
        "EatingView_OrangeFruit.plist": particles(
            texture="particle_star.png", capacity=10, duration=0.1, rate=0, burst=10, life=0.5,
            lifeSpread=0.1, direction=90, directionSpread=180, speed=210, speedSpread=80, drag=3.5,
            startSize=24, endSize=8, rotationSpread=180, spinSpread=200, colors=[YELLOW, PINK, ROSE, WHITE],
            fadeOut=0.4),
    }


def recipes():
    return {
        **{name: picture(fill(box(0, 0, *size), WHITE), size) for name, size in PROBES.items()},
        "White_Dot.png": picture(fill(ellipse(16, 16, 16), WHITE), (32, 32)),
        **particle_systems(),
    }
