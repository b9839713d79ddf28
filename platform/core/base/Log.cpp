/*
 * Sends log lines to the installed sink or, without one, to standard error. The formatted and
 * assertion calls both end in write, so one sink catches them all.
 */
#include "platform/core/base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace stage {
namespace {

Log::Sink& sink() {
    // A function-local static is built on first use, so logging works even while other globals are
    // still being initialised.
    static Log::Sink current;
    return current;
}

LogLevel& minimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "D";
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}

}  // namespace

void Log::write(LogLevel level, const std::string& tag, const std::string& text) {
    if (sink()) {
        // The sink receives lines of every level; the minimum level filters standard error alone.
        sink()(level, tag, text);
        return;
    }
    if (level >= minimumLevel()) {
        std::fprintf(stderr, "%s/%s: %s\n", levelName(level), tag.c_str(), text.c_str());
    }
}

void Log::printf(LogLevel level, const char* tag, const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // Text longer than 1023 characters is cut to fit, with the terminating zero kept.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    write(level, tag, buffer);
}

void Log::assertion(const char* file, const char* function, int line) {
    printf(LogLevel::Error, AssertionTag, "%s function:%s line:%d", file, function, line);
}

Log::Sink Log::setSink(Sink replacement) {
    // The old sink is moved out first, so the caller can reinstall it later.
    Sink previous = std::move(sink());
    sink() = std::move(replacement);
    return previous;
}

void Log::setMinimumLevel(LogLevel level) {
    minimumLevel() = level;
}

}  // namespace stage
