"""The girl in the salon chair: bald, since the game grows her hair strand by strand."""

import girl
from girl.clothes import cloth
from studio import (PINK, SQUASH, WHITE, YELLOW, both_sides, bow, darker, fill, glow, heart, lighter, picture,
                    scallops, shadowed, star, symmetric)

RISE = 50  # She sits this much higher than in the other close-ups, clear of the tool panel.
SQUASH_CENTRE = 512
CAPE_COLOUR = "#b99cf6"

# Where each layer is cut out of the close-up. The face treatment borrows the shut eyes and puts them at LIDS.
BODY = (383, 405)
EYES = (383, 554)
LEFT_IRIS = (300, 553)
RIGHT_IRIS = (466, 553)
LIDS = (384, 563)
BROWS = (383, 628)
PLACES = {
    "Character_EyeWhitePart": EYES,
    "Character_EyeLance1": LEFT_IRIS,
    "Character_EyeLance2": RIGHT_IRIS,
    "Character_Body": BODY,
    "Character_EyeBrow": BROWS,
    "Character_Lips": girl.MOUTH,
    "Character_EyeLash": LIDS,
    "Character_EyeAnimation": LIDS,
}


def in_scene(x, y):
    """Where a point of the close-up ends up, once the game has raised and squashed her."""
    return x, SQUASH_CENTRE + (y + RISE - SQUASH_CENTRE) * SQUASH


def cape():
    outline = symmetric("M383 250L326 290C296 286 256 284 226 266C172 232 150 130 128 0L383 0", girl.CENTRE)
    prints = [(star if (row + column) % 2 else heart)(116 + 76 * column + 38 * (row % 2), 226 - 58 * row, 11,
                                                      lighter(CAPE_COLOUR, 0.7), 25 * (column % 3 - 1))
              for row in range(4) for column in range(8)]
    folds = ("M250 236C222 170 206 90 198 0", "M312 200C298 140 292 70 290 0",
             "M516 236C544 170 560 90 568 0", "M454 200C468 140 474 70 476 0")
    rim = "M383 226C340 220 296 244 286 288"
    neckline = "L331 306C340 286 360 274 383 272Z"
    collar = [fill(scallops(rim, 5, 9) + neckline, WHITE, darker(CAPE_COLOUR, 0.15), 1.8),
              cloth(rim + neckline, lighter(PINK, 0.88), width=1.2)]
    return [cloth(outline, CAPE_COLOUR, prints, folds=folds, fold_width=14),
            shadowed(both_sides(collar, girl.CENTRE), 4, 3, 0.25),
            shadowed(bow(girl.CENTRE, 252, 32, YELLOW))]


def open_lids():
    """The frame that alternates with the shut eyes: no more than the light on her lids."""
    return both_sides(glow(300, 602, 22, 4, WHITE, 0.3), girl.CENTRE)


def recipes():
    lids = (330, 130)
    return {
        "HV_Character_Body.png": picture(lambda: girl.body(cape), (516, 770), BODY),
        "HV_Character_EyeWhitePart.png": picture(girl.eye_whites, (284, 92), EYES),
        "HV_Character_EyeLance_L.png": picture(girl.eyeball(*LEFT_IRIS), (76, 80), LEFT_IRIS),
        "HV_Character_EyeLance_R.png": picture(girl.eyeball(*RIGHT_IRIS), (76, 80), RIGHT_IRIS),
        "HV_Character_eyelash.png": picture(girl.lashes, lids, LIDS),
        "HV_Character_EyeAnimation1.png": picture(girl.shut_eyes, lids, LIDS),
        "HV_Character_EyeAnimation2.png": picture(open_lids, lids, LIDS),
        **{f"HV_Eyebrow_{mood.title()}.png": picture(girl.brows(mood, "#6b4a44"), (280, 60), BROWS)
           for mood in girl.MOODS},
        **{f"HV_Lips_{mood.title()}.png": picture(girl.lips(mood), (110, 60), girl.MOUTH)
           for mood in ("normal", "happy", "angry")},
    }
