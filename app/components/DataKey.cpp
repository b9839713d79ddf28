#include "app/components/DataKey.h"

#include <charconv>
#include <climits>

namespace lanterra {
namespace {

// Only the plain decimal forms the store writes; no spaces, no '+'.
bool parsesWhole(const std::string& text, long long low, long long high) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value >= low && value <= high;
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
            return true;
        case ValueKind::Language:
            return parsesWhole(text, 0, 1);
        case ValueKind::AppRate:
            return parsesWhole(text, 0, 3);
    }
    return false;
}

}  // namespace lanterra
