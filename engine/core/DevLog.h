#pragma once
// The developer log: lines for whoever works on the rules, on stderr, silent
// unless THIRTEEN_DEV_LOG is set in the environment or a tool enables it.
#include <cstdarg>

namespace engine::core::devlog {

bool isEnabled();
void setEnabled(bool enabled);
[[gnu::format(printf, 1, 2)]] void write(const char* format, ...);

}  // namespace engine::core::devlog
