// How far a screenshot is from its reference, judged as a person would. Drawing the same pictures in
// another way filters their edges a little differently: a few pixels flip where an edge crosses a pixel's
// centre, and an outline gains or loses a little of its fringe. No child sees that. A picture that is
// missing, moved, recoloured or drawn in the wrong order instead changes a patch of pixels one way.
#pragma once

#include <string>

#include "services/Image.h"

namespace tovaline {

using stagekit::Image;
using stagekit::Pixel;

/// A colour channel may be this far off in any pixel...
inline constexpr int kFilteringNoise = 40;
/// ...and of all the pixels, this share may be further off.
inline constexpr double kStrayShare = 0.001;
/// Patches overlap by half their side.
inline constexpr int kPatchSide = 8;
/// The average of a colour channel over a patch may move this far. Edges that filter differently move
/// it both ways and cancel out; a picture that changes moves it one way.
inline constexpr double kPatchNoise = 12;

struct Likeness {
    bool isClose() const;
    std::string describe() const;

    std::size_t pixels = 0;
    /// Pixels with a channel more than the noise off.
    std::size_t strays = 0;
    /// How far the average of a channel moved in the patch where it moved most, and where that is.
    double worstShift = 0;
    int worstColumn = 0;
    int worstRow = 0;
    bool sameSize = true;
};

Likeness compare(const Image& reference, const Image& actual);

/// The reference, dimmed, with each difference in red, strays in full red, and the patches that moved
/// too far in yellow.
Image differences(const Image& reference, const Image& actual);

}  // namespace tovaline
