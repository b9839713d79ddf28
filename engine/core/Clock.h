#pragma once
#include <chrono>
#include <cstdint>

namespace engine::core {

// Microseconds on the steady clock: what the searches and their hand-over
// measure elapsed time with.
inline std::int64_t nowMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace engine::core
