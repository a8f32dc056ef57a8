"""Prints the game's table of the starting hairstyle; see `hairdo`."""

from .hairdo import back_strands, front_strands

ROWS_PER_LINE = 2


def table(name, strands):
    rows = [f"{{{s.rotation:.6f}f, {round(s.length, 6)}, {s.style}}}," for s in strands]
    lines = ["    " + " ".join(rows[at:at + ROWS_PER_LINE])
             for at in range(0, len(rows), ROWS_PER_LINE)]
    return "\n".join([f"const std::array<StartingPose, {len(rows)}> {name}{{{{", *lines, "}};"])


print(f"""// Made from art/pictures/salon/hairdo.py, which also roots the strands. Change the style there.
#include "salon/StartingStyle.h"

namespace tovaline {{

using enum StrandStyle;

// clang-format off
{table("kFrontStartingStyle", front_strands())}

{table("kBackStartingStyle", back_strands())}
// clang-format on

}}  // namespace tovaline""")
