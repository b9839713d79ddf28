#pragma once
// The flat text map a deal is saved as, and the one family of functions that
// encodes every value in it. Writing uses the plain decimal forms ("%f" for
// floats); reading uses the stream's formatted extraction, so a garbled number
// reads as zero instead of failing the load.
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>

#include "engine/core/Bits.h"
#include "engine/core/CardCollection.h"

namespace engine {

using KeyValueMap = std::map<std::string, std::string>;

std::string toText(std::uint32_t value);
std::string toText(std::int32_t value);
std::string toText(std::uint64_t value);
std::string toText(float value);

inline void save(KeyValueMap& map, const std::string& key, const std::string& value) {
    map[key] = value;
}
inline void save(KeyValueMap& map, const std::string& key, std::uint32_t value) {
    map[key] = toText(value);
}
inline void save(KeyValueMap& map, const std::string& key, std::int32_t value) {
    map[key] = toText(value);
}
inline void save(KeyValueMap& map, const std::string& key, std::uint64_t value) {
    map[key] = toText(value);
}
inline void save(KeyValueMap& map, const std::string& key, bool value) {
    map[key] = toText(static_cast<std::int32_t>(value));
}
inline void save(KeyValueMap& map, const std::string& key, float value) {
    map[key] = toText(value);
}
inline void save(KeyValueMap& map, const std::string& key,
                 const core::detail::CardCollectionBase& value) {
    map[key] = toText(value.mask);
}
inline void save(KeyValueMap& map, const std::string& key, const core::detail::CardBase& value) {
    map[key] = toText(core::bits::bit(value.id));
}
// Enumerations are stored as their underlying integer.
template <class E>
requires std::is_enum_v<E>
void save(KeyValueMap& map, const std::string& key, E value) {
    save(map, key, static_cast<std::underlying_type_t<E>>(value));
}

template <class T>
requires std::is_arithmetic_v<T>
void convert(const std::string& text, T& value) {
    std::istringstream stream(text);
    stream >> value;
}
inline void convert(const std::string& text, std::string& value) {
    value = text;
}
template <class E>
requires std::is_enum_v<E>
void convert(const std::string& text, E& value) {
    std::underlying_type_t<E> raw{};
    convert(text, raw);
    value = static_cast<E>(raw);
}
// Masks are cut to the 52 card bits: a stored mask never brings in cards
// that do not exist.
inline void convert(const std::string& text, core::detail::CardCollectionBase& value) {
    std::uint64_t mask = 0;
    convert(text, mask);
    value.mask = mask & core::CardCollection<>::kDeckMask;
}
// A card is the lowest bit of its stored mask; a mask without card bits
// leaves the card as it was.
inline void convert(const std::string& text, core::detail::CardBase& value) {
    core::detail::CardCollectionBase set;
    convert(text, set);
    if (set.mask != 0)
        value.id = core::bits::lowestBit(set.mask);
}

template <class T>
bool load(const KeyValueMap& map, const std::string& key, T& value) {
    auto found = map.find(key);
    if (found == map.end())
        return false;
    convert(found->second, value);
    return true;
}

}  // namespace engine
