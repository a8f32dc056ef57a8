#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace stagekit {

/// The text that printf would print.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

enum class LogLevel { Debug, Warning };

using LogSink = std::function<void(LogLevel level, std::string_view tag, const std::string& line)>;

/// Where the lines go from now on. An empty sink brings back the first one: warnings to standard error.
void setLogSink(LogSink sink);

/// A sink that writes the lines of `lowest` level and above to standard error.
LogSink standardErrorSink(LogLevel lowest);

[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 2, 3)]] void logTagged(std::string_view tag, const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);

}  // namespace stagekit
