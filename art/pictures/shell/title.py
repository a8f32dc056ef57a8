"""The girl of the title screen, in need of a little care, and of the application's icon."""

import girl
from pictures.treatment import blemishes, tools
from studio import (LILAC, ROSE, SKY, WHITE, YELLOW, box, bubble, clip, ellipse, fill, glow, heart, line,
                    linear, picture, place, shadowed, sparkle)

from .parts import centred, sunburst

SCALE = 0.74
BETWEEN_EYES = (402.5, 315)
INJECTOR_TIP = (303, 207)
INJECTOR_TOWARDS = (230, 112)


def _posed(drawing):
    return place(drawing, *BETWEEN_EYES, SCALE, pivot=(girl.CENTRE, girl.EYES[0][1]))


def _girl():
    left_eye, right_eye = girl.eyeballs()
    layers = {
        "character": ([girl.body(), girl.brows("happy"), girl.lips("happy"), girl.default_hair()],
                      (450, 1040), (397, 424)),
        "eye_back": (girl.eye_whites(), (220, 90), (404, 310)),
        "eye_left": (left_eye, (64, 64), (340, 315)),
        "eye_right": (right_eye, (64, 64), (465, 315)),
        "eye_lash": (girl.lashes(), (256, 104), (401, 318)),
        "eye_animation": (girl.shut_eyes(), (256, 104), (401, 318)),
    }
    return {f"MainScreen_{name}.png": picture(_posed(drawing), size, at)
            for name, (drawing, size, at) in layers.items()}


def needle_cap():
    """A heart over the point of the treatment's injector, which makes a toy of it."""
    return heart(0, -17, 21, ROSE)


def _injector():
    layers = {
        "1": ([tools.injector_body(), needle_cap()], (170, 190), (288, 184)),
        "blood": (tools.injector_juice(), (110, 120), (293, 183)),
        "2": (tools.injector_plunger(), (130, 130), (265, 140)),
        "3": (tools.injector_glass(), (130, 140), (283, 171)),
    }
    return {f"MainScreen_injector_{name}.png":
            picture(tools.aimed(drawing, INJECTOR_TIP, INJECTOR_TOWARDS, 0.7), size, at)
            for name, (drawing, size, at) in layers.items()}


def _shine():
    stars = ((-300, -130, 22), (-250, -200, 13), (-170, -118, 11), (300, -110, 24), (262, -196, 14),
             (190, -130, 10), (-310, 40, 12), (320, 60, 14))
    return [place(sunburst(0, 0, 340, 18, 0.75), 14, 40, (1, 0.7)),
            [sparkle(*star, YELLOW if index % 3 == 1 else WHITE) for index, star in enumerate(stars)]]


def _application_icon():
    tile = box(-120, -120, 240, 240, 54)
    face = place(girl.close_up("happy"), 0, -4, 0.44, pivot=(girl.CENTRE, girl.EYES[0][1]))
    return [fill(tile, linear(SKY, LILAC)), clip(tile, sunburst(0, 0, 230, 14, 0.8), shadowed(face)),
            line(tile, ROSE, 13), line(tile, WHITE, 4), sparkle(-88, 86, 22)]


def recipes():
    dots = [fill(ellipse(x, y, radius), "#a8705a", opacity=0.75) for x, y, radius in
            ((-20, 4, 1.9), (-11, 12, 1.5), (-3, 3, 1.6), (7, 11, 1.9), (13, 1, 1.5), (-2, 19, 1.4))]
    suds = [bubble(*spot) for spot in ((-38, 26, 10), (48, 48, 13), (28, 60, 7), (-44, 6, 6))]
    sponge = [glow(-22, 4, 36, 30, WHITE, 0.7), shadowed(place(tools.sponge(), 12, -4, 0.68, 28)), suds]
    return {
        **_girl(),
        **_injector(),
        "icon.png": centred(_application_icon, (256, 256)),
        "MainScreen_shining.png": centred(_shine, (720, 560)),
        "MainScreen_face-dot.png": centred(dots, (56, 48)),
        "MainScreen_face_pimple.png": centred(blemishes.pimple(), (36, 36), 0.85),
        "MainScreen_moving_sponge.png": centred(sponge, (150, 144)),
    }
