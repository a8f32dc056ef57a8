"""The girl in her robe and turban, and everything on her face, cut out where the game places it."""

import girl
from studio import LILAC, clip, particles, picture, place

from . import blemishes

TURBAN = "#9fdcfb"
MOODS = ("Normal", "Sad", "Happy")


def _layers():
    moods = {}
    for mood in MOODS:
        moods[f"Treatment_{mood}.png"] = picture(girl.brows(mood.lower()), (300, 90), (381, 621))
        moods[f"Treatment__lips_{mood}.png"] = picture(girl.lips(mood.lower()), (110, 60), (383, 415))
    return moods | {
        "Treatment_eye_back.png": picture(girl.eye_whites(), (300, 110), (392, 546)),
        "Treatment_eye_color_left.png": picture(girl.eyeball(0, -1), (76, 80), (0, 0)),
        "Treatment_character.png": picture(girl.body(lambda: girl.spa_wrap(LILAC)), (440, 820), (383, 512)),
        "Treatment_eye_lash.png": picture(girl.lashes(), (330, 110), (383, 560)),
        "Treatment_hair_towel.png": picture(girl.towel_turban(TURBAN), (430, 400), (386, 741)),
    }


def _centred(drawing, size):
    return picture(drawing, size, (0, 0))


def _on_skin(drawing, size, at):
    """For a blemish so near her jaw that it would spill over the edge."""
    return picture(clip(girl.HEAD, place(drawing, *at)), size, at)


def _numbered(pattern, drawings, size):
    return {pattern.format(number): _centred(drawing, size) for number, drawing in enumerate(drawings, 1)}


def _blemishes():
    specks = [place(blemishes.mud_specks(1), -98, -38), place(blemishes.mud_specks(2), 99, -38)]
    # The last germ sits low in its picture, clear of her lips.
    germs = [place(blemishes.germ(number), 0, y) for number, y in enumerate((0, 0, 0, -7))]
    return {
        "injury_Big.png": _centred(blemishes.bump(), (110, 90)),
        **_numbered("injection_injury_{}.png", [place(blemishes.sting(), scale=s) for s in (1, 0.9, 0.95)],
                    (52, 52)),
        "pimple_1.png": _centred(blemishes.pimple(), (44, 44)),
        "pimple_2.png": _centred(blemishes.ointment(), (44, 44)),
        "pinple_dot.png": _centred(blemishes.pimple_mark(), (48, 48)),
        "pinple_dot_glow.png": _centred(blemishes.soothing_glow(), (44, 44)),
        **_numbered("crach_injury_{}.png", map(blemishes.scratch, (-20, -30, 30)), (64, 48)),
        "rash_1.png": _centred(blemishes.rash(), (90, 70)),
        "rash_2.png": _on_skin(place(blemishes.rash(), turn=15), (90, 70), (484, 435)),
        **_numbered("rash_{}_water.png", [place(blemishes.rash_water(), turn=t) for t in (0, 200)], (90, 70)),
        "face_dot.png": _on_skin(specks, (300, 160), (384, 497)),
        **_numbered("hair_{}.png", map(blemishes.stray_hair, (20, -10, 30, 60, -40)), (48, 48)),
        **_numbered("germ_{}.png", germs, (48, 48)),
        "germ_water.png": _centred(blemishes.germ_water(), (56, 56)),
        **_numbered("wax_injury{}.png", [place(blemishes.dry_patch(33, 16), turn=t) for t in (4, 176)],
                    (70, 36)),
        "wax_injury3.png": _centred(blemishes.dry_patch(46, 16), (110, 40)),
        "cream_1.png": _centred(blemishes.cream(105, -17, 29), (220, 64)),
        "cream_2.png": _centred(blemishes.cream(80, -22, 21), (170, 64)),
    }


def _particles():
    return {
        "New_pimple.plist": particles(
            texture="particle_dot.png", capacity=16, burst=16, rate=0, duration=0.1, life=0.5,
            lifeSpread=0.15, direction=90, directionSpread=180, speed=190, speedSpread=80, drag=3,
            gravityY=-260, startSize=14, endSize=4, sizeSpread=0.4, colors=["#ffffff", "#fff0b8", "#ff9fb0"],
            fadeOut=0.4),
        # The game mirrors this one, so it is aimed left to blow right.
        "GunSparyParticle.plist": particles(
            texture="particle_puff.png", capacity=60, rate=110, duration=-1, life=0.42, lifeSpread=0.1,
            direction=180, directionSpread=24, speed=250, speedSpread=110, drag=3.5, startSize=9, endSize=44,
            sizeSpread=0.3, rotationSpread=180, colors=["#ffffff", "#c8f0ff", "#9fe0fb"], opacity=0.8,
            fadeOut=0.6, followsEmitter=True),
    }


def recipes():
    return _layers() | _blemishes() | _particles()
