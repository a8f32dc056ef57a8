/*
 * Expands printf-style messages into strings and hands them to one replaceable sink shared by the
 * whole program.
 */
#include "core/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace stagekit {
namespace {

// Made on first use, so a line logged during static initialisation still finds a sink.
LogSink& currentSink() {
    static LogSink sink = standardErrorSink(LogLevel::Warning);
    return sink;
}

[[gnu::format(printf, 1, 0)]] std::string expand(const char* format, va_list values) {
    // The first vsnprintf uses up `values`, so the second pass needs its own copy.
    va_list again;
    va_copy(again, values);
    // Measures first: "%d" with 42 gives 2. A failed format gives a negative length, which becomes
    // an empty text.
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, format, values)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

}  // namespace

std::string formatted(const char* format, ...) {
    va_list values;
    va_start(values, format);
    std::string text = expand(format, values);
    va_end(values);
    return text;
}

void setLogSink(LogSink sink) {
    // Calling an empty std::function would throw, so one is never stored.
    currentSink() = sink ? std::move(sink) : standardErrorSink(LogLevel::Warning);
}

LogSink standardErrorSink(LogLevel lowest) {
    return [lowest](LogLevel level, std::string_view tag, const std::string& line) {
        if (level < lowest) return;
        // A string_view need not end in a null, so its length goes along.
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(tag.size()), tag.data(), line.c_str());
    };
}

void logDebug(const char* format, ...) {
    va_list values;
    va_start(values, format);
    // The text is expanded before the sink sees the level, so even dropped lines cost their
    // formatting.
    currentSink()(LogLevel::Debug, "debug", expand(format, values));
    va_end(values);
}

void logTagged(std::string_view tag, const char* format, ...) {
    va_list values;
    va_start(values, format);
    currentSink()(LogLevel::Debug, tag, expand(format, values));
    va_end(values);
}

void logWarning(const char* format, ...) {
    va_list values;
    va_start(values, format);
    currentSink()(LogLevel::Warning, "warning", expand(format, values));
    va_end(values);
}

}  // namespace stagekit
