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
            startSize=56, endSize=170, sizeSpread=0.25, rotationSpread=180, spinSpread=50, opacity=0.62,
            fadeIn=0.12, fadeOut=0.6),
        # The bottle shows its mist at half size, and turned 60 degrees clockwise.
        "SprayBottle.plist": particles(
            texture="particle_glow.png", capacity=90, duration=-1, rate=170, life=0.42, lifeSpread=0.1,
            direction=64, directionSpread=22, speed=760, speedSpread=260, drag=3, startSize=14, endSize=46,
            sizeSpread=0.6, colors=WATER, opacity=0.9, fadeOut=0.5, followsEmitter=True),
        "power.plist": particles(
            texture="particle_sparkle.png", capacity=36, duration=-1, rate=38, life=0.75, lifeSpread=0.2,
            direction=90, directionSpread=180, speed=150, speedSpread=70, drag=1.5, areaWidth=80,
            areaHeight=60, startSize=52, endSize=14, sizeSpread=0.4, spinSpread=120,
            colors=[WHITE, YELLOW, lighter(YELLOW)], fadeIn=0.15, fadeOut=0.4),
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
