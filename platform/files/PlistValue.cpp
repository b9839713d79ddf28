/*
 * Converts the one stored alternative on demand, testing the kinds in turn and falling through to
 * an empty or zero result. The integer and boolean conversions handle their own kind and texts
 * first and lean on asReal for the rest, so a change to its rules reaches them too.
 */
#include "platform/files/PlistValue.h"

#include <climits>
#include <cstdlib>
#include <sstream>

namespace stage {

std::string PlistValue::asString() const {
    if (const auto* text = std::get_if<std::string>(&value_))
        return *text;
    if (const auto* flag = std::get_if<bool>(&value_))
        return *flag ? "true" : "false";
    if (const auto* integer = std::get_if<long long>(&value_))
        return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value_)) {
        std::ostringstream out;
        // Default stream formatting keeps six significant digits, so 1234567.0 becomes
        // "1.23457e+06".
        out << *real;
        return out.str();
    }
    return {};
}

double PlistValue::asReal() const {
    if (const auto* real = std::get_if<double>(&value_))
        return *real;
    if (const auto* integer = std::get_if<long long>(&value_))
        return static_cast<double>(*integer);
    if (const auto* flag = std::get_if<bool>(&value_))
        return *flag ? 1.0 : 0.0;
    if (const auto* text = std::get_if<std::string>(&value_))
        return std::strtod(text->c_str(), nullptr);
    return 0.0;
}

long long PlistValue::asInteger() const {
    if (const auto* integer = std::get_if<long long>(&value_))
        return *integer;
    // Going through a double would lose digits beyond 2^53. "12.7" gives 12, as parsing stops at
    // the point.
    if (const auto* text = std::get_if<std::string>(&value_))
        return std::strtoll(text->c_str(), nullptr, 10);
    // Converting a double outside long long's range (or NaN) is undefined.
    const double real = asReal();
    // Just below 2^63 (about 9.223e18), so the cast fits. NaN fails each comparison and gives 0.
    constexpr double kLimit = 9.2e18;
    if (!(real > -kLimit && real < kLimit))
        return real >= kLimit ? LLONG_MAX : real <= -kLimit ? LLONG_MIN : 0;
    return static_cast<long long>(real);
}

bool PlistValue::asBool() const {
    if (const auto* flag = std::get_if<bool>(&value_))
        return *flag;
    // "1" and "0.5" are true; "yes" parses as 0.0 and is false.
    if (const auto* text = std::get_if<std::string>(&value_))
        return *text == "true" || asReal() != 0.0;
    return asReal() != 0.0;
}

// The shared empty array lets a reference be returned for any kind. Otherwise the reference points
// into this value and must not outlive it.
const PlistValue::Array& PlistValue::asArray() const {
    static const Array empty;
    const auto* array = std::get_if<Array>(&value_);
    return array ? *array : empty;
}

const PlistValue::Dictionary& PlistValue::asDictionary() const {
    static const Dictionary empty;
    const auto* dictionary = std::get_if<Dictionary>(&value_);
    return dictionary ? *dictionary : empty;
}

const PlistValue* PlistValue::find(const std::string& key) const {
    const auto* dictionary = std::get_if<Dictionary>(&value_);
    if (!dictionary)
        return nullptr;
    auto found = dictionary->find(key);
    return found == dictionary->end() ? nullptr : &found->second;
}

}  // namespace stage
