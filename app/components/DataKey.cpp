#include "app/components/DataKey.h"

#include <charconv>
#include <climits>
#include <cstdint>

namespace lanterra {
namespace {

// Only the plain decimal forms the store writes; no spaces, no '+'.
bool parsesWhole(const std::string& text, long long low, long long high) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value >= low && value <= high;
}

// The save document is JSON: a text that is not UTF-8 could only be stored
// mangled (its bad bytes replaced), so it is no valid value.
bool isUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size())
            return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        const std::uint32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < lowest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

}  // namespace

bool isValidText(ValueKind kind, const std::string& text) {
    switch (kind) {
        case ValueKind::Bool:
            return text == "0" || text == "1";
        case ValueKind::Unsigned:
            return parsesWhole(text, 0, UINT_MAX);
        case ValueKind::Int:
            return parsesWhole(text, INT_MIN, INT_MAX);
        case ValueKind::LongLong:
            return parsesWhole(text, LLONG_MIN, LLONG_MAX);
        case ValueKind::String:
            return isUtf8(text);
        case ValueKind::Language:
            return parsesWhole(text, 0, 1);
        case ValueKind::AppRate:
            return parsesWhole(text, 0, 3);
    }
    return false;
}

}  // namespace lanterra
