"""What every screen shares: corner buttons, hints, particle textures and celebrations."""

from studio import (DROP, GOLD, HEART, PINK, RAINBOW, ROSE, STAR, WHITE, YELLOW, bubble, button, ellipse,
                    fill, glow, lighter, linear, particles, picture, pointing_hand, polar, ring, sparkle,
                    star, taper)

# Particles are white and grey, because their colour multiplies the picture.
TINTABLE = linear(WHITE, WHITE, "#d9d9d9", start=(0.2, 1), end=(0.8, 0))
TINTABLE_EDGE = "#c4c4c4"


def tintable(outline):
    return fill(outline, TINTABLE, TINTABLE_EDGE, 4)


def puff():
    return [glow(0, 0, 44, 44, WHITE, 0.8),
            [glow(*polar(0, 0, 22, 20 + 72 * i), 31, 31, WHITE, 0.55) for i in range(5)]]


def particle_textures():
    drawings = {
        "sparkle": sparkle(0, 0, 53),
        "star": tintable(STAR),
        "heart": tintable(HEART),
        "drop": tintable(DROP),
        "dot": fill(ellipse(0, 0, 50), WHITE),
        "glow": glow(0, 0, 54, 54, WHITE),
        "streak": fill(taper("M-52 0L52 0", 24, (0, 0.45, 0.85, 1, 0)), WHITE),
        "puff": puff(),
        "bubble": bubble(0, 0, 50),
        "confetti": tintable("M-46 8C-20 38 10 0 34 30L46 -8C20 -38 -10 0 -34 -30Z"),
    }
    return {f"particle_{name}.png": picture(drawing, (64, 64), (0, 0), 0.58)
            for name, drawing in drawings.items()}


def particle_systems():
    burst = dict(duration=0.1, rate=0, direction=90, directionSpread=180, sizeSpread=0.4, rotationSpread=180,
                 fadeOut=0.4)
    return {
        "eventPartical1.plist": particles(
            **burst, texture="particle_star.png", capacity=24, burst=24, life=0.9, lifeSpread=0.3, speed=560,
            speedSpread=220, drag=3, gravityY=-260, startSize=36, endSize=14, spinSpread=260,
            colors=RAINBOW),
        "TapPartical.plist": particles(
            **burst, texture="particle_sparkle.png", capacity=16, burst=16, life=0.6, lifeSpread=0.2,
            speed=240, speedSpread=140, drag=3, startSize=48, endSize=12, spinSpread=120,
            colors=[WHITE, YELLOW, lighter(YELLOW), PINK]),
        "PhaseCompleteParticle.plist": particles(
            texture="particle_star.png", capacity=260, duration=1.6, rate=120, burst=50, life=2.7,
            lifeSpread=0.4, direction=270, directionSpread=55, speed=340, speedSpread=240, gravityY=-480,
            drag=0.7, areaWidth=768, areaHeight=40, startSize=44, endSize=32, sizeSpread=0.5,
            rotationSpread=180, spinSpread=240, colors=RAINBOW, fadeIn=0.03, fadeOut=0.15),
    }


def recipes():
    stars = [star(*polar(80, 80, 64, 45 + 90 * i), 14) for i in range(4)]
    return {
        "Setting_2_11.png": picture(button(50, 51, 45, PINK, "home"), (100, 100)),
        "Setting_next.png": picture(button(50, 51, 45, "#4fcf9a", "next"), (100, 100)),
        "Common_Indication_Hand.png": picture(pointing_hand(35, 118), (90, 120)),
        "Indication2.png": picture([ring(80, 80, 78, GOLD), stars], (160, 160)),
        "round-indication2.png": picture(ring(80, 80, 78, ROSE), (160, 160)),
        **particle_textures(),
        **particle_systems(),
    }
