/*
 * Prints printf-style messages to stderr while a process-wide switch is on; the environment only
 * sets its starting value, at first use.
 */
#include "engine/core/DevLog.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace engine::core::devlog {

namespace {
std::atomic<bool>& enabledFlag() {
    static std::atomic<bool> flag{std::getenv("THIRTEEN_DEV_LOG") != nullptr};
    return flag;
}
}  // namespace

bool isEnabled() {
    // Relaxed order is enough, since the flag guards no other data.
    return enabledFlag().load(std::memory_order_relaxed);
}
void setEnabled(bool enabled) {
    enabledFlag().store(enabled, std::memory_order_relaxed);
}

void write(const char* format, ...) {
    if (!isEnabled())
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}

}  // namespace engine::core::devlog
