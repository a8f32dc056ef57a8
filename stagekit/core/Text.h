// Numbers in text, read the same way in every locale.
#pragma once

#include <optional>
#include <string_view>

namespace stagekit {

/// The whole number that `text` starts with, after any blanks and an optional sign. Nothing when there
/// are no digits or the number does not fit.
std::optional<int> leadingInt(std::string_view text);

/// The same for a finite decimal number.
std::optional<float> leadingFloat(std::string_view text);

}  // namespace stagekit
