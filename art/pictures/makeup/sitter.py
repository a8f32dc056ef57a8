"""The girl at the makeup table, in a party top whose neckline leaves room for a necklace."""

import girl
from girl import CENTRE
from girl.clothes import cloth, polka_dots
from studio import PINK, WHITE, both_sides, darker, fill, lighter, picture, scallops, shadowed, symmetric


def party_top(colour=PINK):
    neckline = "M383 172C322 172 290 220 288 282"
    dots = polka_dots(140, -160, 620, 290, 44, 5)
    bodice = symmetric(neckline + "L244 266C240 200 250 140 252 90C254 0 246 -90 240 -170L383 -170", CENTRE)
    sleeve = "M252 268C196 270 156 214 158 150C158 120 166 100 176 92L256 84C270 150 270 220 252 268Z"
    frill = (scallops("M500 276C498 210 460 150 383 150C306 150 268 210 266 276", 15, 8)
             + "L290 284C292 222 322 174 383 174C444 174 474 222 476 284Z")
    puff = cloth(sleeve, colour, dots, folds=("M190 96Q180 140 190 176", "M224 90Q222 130 230 160"))
    return [cloth(bodice, colour, dots), both_sides(puff, CENTRE),
            shadowed(fill(frill, WHITE, darker(lighter(colour), 0.1), 1.8), 4, 3, 0.2)]


def body():
    return girl.body(party_top)


def portrait(hair):
    """The girl without makeup, in the hair that the function draws."""
    return [girl.eye_whites(), girl.eyeballs(), body(), girl.lips(), girl.lashes(), hair()]


def recipes():
    return {"MakeUp_character.png": picture(body, (470, 1030), (385, 513)),
            "MakeUp_eye_back.png": picture(girl.eye_whites, (284, 112), (382, 542))}
