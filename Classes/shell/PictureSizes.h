#pragma once

#include "drawing/Texture.h"

namespace tovaline {

/// The size of every picture that ships, which the build reads from the pictures themselves. It comes
/// with the program, so that no file that is lost or damaged can take a control's size with it.
stagekit::PictureSizes shippedPictureSizes();

}  // namespace tovaline
