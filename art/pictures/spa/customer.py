"""The girl in her robe and turban, cut into the layers that the spa stacks."""

import girl
from studio import WHITE, blur, box, clip, fill, mask, picture

LEFT = box(0, 0, girl.CENTRE, 1024)
RIGHT = box(girl.CENTRE, 0, girl.CENTRE, 1024)
BELOW_CREASE = box(0, 0, 768, 574)  # The face shows a crease of its own above each lid.


def shut_eyes():
    """Lids no larger than the eyes, because they are shown over the face masks and the dark circles."""
    lids, lashes = girl.shut_eyes()
    eyes = blur(1.2, [fill(eye, WHITE, WHITE, 11) for eye in girl.EYE_OPENINGS])
    return [mask(eyes, lids), clip(BELOW_CREASE, lashes)]


def pair(names, drawing, size, left_at, right_at):
    return {name: picture(clip(side, drawing), size, at)
            for name, side, at in zip(names, (LEFT, RIGHT), (left_at, right_at))}


def recipes():
    bust, robe, head = girl.body(girl.spa_wrap)
    return {
        "phase5_body.png": picture([bust, robe], (460, 780), (377, 517)),
        "phase5_face.png": picture([head, girl.brows(), girl.lips()], (440, 560), (379, 510)),
        "phase5_hair_defult.png": picture(girl.towel_turban(), (440, 400), (379, 737)),
        **pair(("phase5_eyeBack_L.png", "phase5_eyeBack_R.png"), girl.eye_whites(), (110, 112),
               (298, 547), (467, 542)),
        **pair(("Phase5_Eyeball_left.png", "Phase5_Eyeball_right.png"), girl.eyeballs(), (82, 80),
               (295, 554), (463, 554)),
        **pair(("phase5_eyeleshL.png", "phase5_eyeleshR.png"), girl.lashes(), (140, 108),
               (286, 554), (470, 554)),
        **pair(("ph5_Eye_2_L.png", "ph5_Eye_2_R.png"), shut_eyes(), (150, 120), (286, 556), (470, 560)),
        # Layers that the scene holds but keeps hidden.
        "phase5_Dress_defult.png": picture(robe, (460, 200), (383, 220)),
        "phase5_nose.png": picture(mask(blur(4, fill(box(355, 464, 56, 48, 20), WHITE)), head), (80, 70),
                                   girl.NOSE),
        "phase5_LIps_defult.png": picture(girl.lips(), (110, 60), girl.MOUTH),
        "phase5_eyebrow.png": picture(girl.brows(), (280, 50), (girl.CENTRE, girl.BROW_Y)),
    }
