/*
 * Both readers share one template, which parses with `std::from_chars` and ignores whatever
 * follows the number.
 */
#include "core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace stagekit {
namespace {

template <class Number>
std::optional<Number> leading(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // `from_chars` takes a minus but no plus, so "+5" loses its sign here, while "+-5" keeps it
    // and fails rather than reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{}) return {};
    // For a float, `from_chars` also accepts "inf" and "nan".
    if (!std::isfinite(number)) return {};
    return number;
}

}  // namespace

std::optional<int> leadingInt(std::string_view text) {
    return leading<int>(text);
}

std::optional<float> leadingFloat(std::string_view text) {
    return leading<float>(text);
}

}  // namespace stagekit
