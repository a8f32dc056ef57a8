"""Her landmarks, outlines and colours in the close-up. Left and right are the viewer's."""

from studio import backwards, flipped, joined, symmetric

CENTRE = 383
EYES = ((298, 554), (468, 554))
BROW_Y = 621
NOSE = (383, 488)
MOUTH = (383, 418)
CHEEKS = ((270, 470), (496, 470))
CHIN = (383, 334)
CROWN = (383, 786)
EAR_LOBES = ((198, 484), (568, 484))
NECK_SIDES = ((334, 304), (432, 304))  # Where a necklace comes round from behind.
SHOULDERS = ((222, 246), (544, 246))
MOODS = ("normal", "happy", "sad", "angry")

SKIN = "#ffdcc4"
SKIN_LIGHT = "#fff0e2"
SKIN_SHADE = "#f2ac90"
SKIN_LINE = "#cf8669"
HAIR_COLOUR = "#a95c31"
EYE_COLOUR = "#2aa9c4"
LIP_COLOUR = "#f77f92"
BLUSH_COLOUR = "#ff7f95"

_SCALP_HALF = "M383 786C276 786 203 718 203 618C203 586 209 562 209 534"
_JAW_HALF = "C209 514 205 496 210 472C219 424 256 383 310 355C336 342 358 334 383 334"
SCALP = backwards(_SCALP_HALF) + "L" + flipped(_SCALP_HALF, CENTRE)[1:]  # Open: from ear to ear.
HEAD = symmetric(_SCALP_HALF + _JAW_HALF, CENTRE)
FACE = symmetric("M383 742C290 742 216 690 210 600L209 534" + _JAW_HALF, CENTRE)  # Below the hairline.

LEFT_EAR = "M214 546C202 568 176 566 173 538C171 516 181 500 187 486C193 470 210 470 220 482Z"
EARS = (LEFT_EAR, flipped(LEFT_EAR, CENTRE))

UPPER_LID = "M344 532C345 568 326 592 297 592C272 592 254 575 250 550"  # From the inner corner outward.
LOWER_LID = "M250 550C252 528 270 515 297 515C318 515 335 521 344 532"
LEFT_EYE = joined(UPPER_LID, LOWER_LID)
EYE_OPENINGS = (LEFT_EYE, flipped(LEFT_EYE, CENTRE))

# Neck, shoulders and arms, down past the bottom of the window.
BUST = symmetric("M383 380L335 380C339 345 340 322 333 304C322 280 276 277 242 262C206 246 194 208 188 160"
                 "C178 80 166 -30 158 -170L383 -170", CENTRE)
