/*
 * Turns text into hex pairs and back. Both directions call mix with the position of the byte in
 * the text, and as XOR undoes itself, the same key restores it.
 */
#include "app/components/SaveScrambler.h"

namespace lanterra {
namespace {

int hexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

}  // namespace

std::string SaveScrambler::scramble(const std::string& text) const {
    if (key_.empty())
        return text;
    constexpr char digits[] = "0123456789abcdef";
    std::string data;
    data.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because a negative char would shift to a negative index into digits.
        const auto byte = static_cast<unsigned char>(mix(text[i], i));
        data += digits[byte >> 4];
        data += digits[byte & 0x0f];
    }
    return data;
}

std::optional<std::string> SaveScrambler::unscramble(const std::string& data) const {
    if (key_.empty())
        return data;
    if (data.size() % 2 != 0)
        return std::nullopt;
    std::string text;
    text.reserve(data.size() / 2);
    for (std::size_t i = 0; i < data.size(); i += 2) {
        const int high = hexValue(data[i]);
        const int low = hexValue(data[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // i counts hex digits, the key counts bytes: digits 6 and 7 form byte 3, the index
        // scramble used.
        text += mix(static_cast<char>(high << 4 | low), i / 2);
    }
    return text;
}

}  // namespace lanterra
