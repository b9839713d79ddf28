#pragma once
// Text forms of the persisted value types. Writing uses the plain decimal
// forms; reading uses the standard library's decoders and lets their
// exceptions through (std::invalid_argument for empty or non-numeric text,
// std::out_of_range on overflow), so a caller that reads a value nobody
// answered for learns about it instead of getting a silent zero.
#include <stdexcept>
#include <string>
#include <type_traits>

namespace gx {

template <class T>
struct DataTraits;

template <>
struct DataTraits<bool> {
    static std::string store(bool value) { return value ? "1" : "0"; }
    static bool load(const std::string& text) {
        if (text == "1")
            return true;
        if (text == "0")
            return false;
        throw std::invalid_argument("DataTraits<bool>");
    }
};

namespace detail {

// Every integer and floating type: decimal out, the matching std::sto* in.
template <class T, auto Decode>
struct NumberTraits {
    static std::string store(T value) { return std::to_string(value); }
    static T load(const std::string& text) { return static_cast<T>(Decode(text)); }
};

inline int decodeInt(const std::string& text) {
    return std::stoi(text);
}
inline long decodeLong(const std::string& text) {
    return std::stol(text);
}
inline long long decodeLongLong(const std::string& text) {
    return std::stoll(text);
}
inline unsigned long decodeUnsignedLong(const std::string& text) {
    return std::stoul(text);
}
inline unsigned long long decodeUnsignedLongLong(const std::string& text) {
    return std::stoull(text);
}
inline float decodeFloat(const std::string& text) {
    return std::stof(text);
}
inline double decodeDouble(const std::string& text) {
    return std::stod(text);
}
}  // namespace detail

template <>
struct DataTraits<int> : detail::NumberTraits<int, detail::decodeInt> {};
template <>
struct DataTraits<long> : detail::NumberTraits<long, detail::decodeLong> {};
template <>
struct DataTraits<long long> : detail::NumberTraits<long long, detail::decodeLongLong> {};
template <>
struct DataTraits<unsigned int> : detail::NumberTraits<unsigned int, detail::decodeUnsignedLong> {};
template <>
struct DataTraits<unsigned long> : detail::NumberTraits<unsigned long, detail::decodeUnsignedLong> {
};
template <>
struct DataTraits<unsigned long long>
    : detail::NumberTraits<unsigned long long, detail::decodeUnsignedLongLong> {};
template <>
struct DataTraits<float> : detail::NumberTraits<float, detail::decodeFloat> {};
template <>
struct DataTraits<double> : detail::NumberTraits<double, detail::decodeDouble> {};

template <>
struct DataTraits<std::string> {
    static std::string store(const std::string& value) { return value; }
    static std::string load(const std::string& text) { return text; }
};

// The application's enumerations are stored as their integer value.
template <class E>
requires std::is_enum_v<E>
struct DataTraits<E> {
    static std::string store(E value) { return std::to_string(static_cast<int>(value)); }
    static E load(const std::string& text) { return static_cast<E>(std::stoi(text)); }
};

}  // namespace gx
