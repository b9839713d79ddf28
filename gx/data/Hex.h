#pragma once
// Lower-case hexadecimal of single bytes, shared by the digests.
#include <cstdint>
#include <string>

namespace gx {

inline void appendHex(std::string& out, std::uint8_t byte) {
    constexpr char digits[] = "0123456789abcdef";
    out += digits[byte >> 4];
    out += digits[byte & 0x0f];
}

}  // namespace gx
