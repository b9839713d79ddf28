#pragma once
// The platform log. Lines go to standard error unless a sink is installed
// (tests install one to read what was logged). Assertion checks never stop
// the program: they write "<file> function:<name> line:<n>" at error level
// under the assertion tag and the caller carries on.
#include <functional>
#include <string>

namespace stage {

enum class LogLevel : int { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string& tag, const std::string& text)>;

    static constexpr const char* AssertionTag = "stage-assert";

    static void write(LogLevel level, const std::string& tag, const std::string& text);
    static void printf(LogLevel level, const char* tag, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    static void assertion(const char* file, const char* function, int line);
    // Returns the previous sink; an empty sink restores standard error.
    static Sink setSink(Sink sink);
    static void setMinimumLevel(LogLevel level);
};

}  // namespace stage

#define STAGE_ASSERT(condition)                                    \
    do {                                                           \
        if (!(condition)) {                                        \
            ::stage::Log::assertion(__FILE__, __func__, __LINE__); \
        }                                                          \
    } while (false)

#define STAGE_ASSERT_FAIL() ::stage::Log::assertion(__FILE__, __func__, __LINE__)
