#pragma once

#include <memory>
#include <optional>

#include "services/Audio.h"
#include "services/Files.h"

namespace stagekit::sdl {

/// Sound through the device's speakers or, after one warning when there are none, silence.
std::unique_ptr<Audio> openAudio(Files& files);

/// How long a sound plays, in seconds; nothing when the file is no sound. It needs no sound device.
std::optional<double> measureSound(const std::filesystem::path& file);

}  // namespace stagekit::sdl
