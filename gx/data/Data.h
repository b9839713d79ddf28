#pragma once
// The typed front end of the data layer. A value is addressed by its
// DataInfo and key arguments; its text goes along the handler chain
// (DataHandler). Reads are answered by the first handler that knows the
// value; with no answer the decoder sees empty text, so numbers and booleans
// throw and texts come back empty.
#include <string>

#include "gx/data/DataInfo.h"
#include "gx/data/DataRegistry.h"

namespace gx {

template <class Info, class... Keys>
typename Info::ValueType get(const Keys&... keys) {
    std::string text;
    detail::get0(Info::Id, Info::Format::createKey(keys...), text);
    return Info::Traits::load(text);
}

template <class Info, class Value, class... Keys>
void set(const Value& value, const Keys&... keys) {
    const typename Info::ValueType converted = value;
    detail::set0(Info::Id, Info::Format::createKey(keys...), Info::Traits::store(converted));
}

// Read, edit in place, write back: observers hear the write once.
template <class Info, class... Keys>
void getAndSet(const typename Info::SetterType& setter, const Keys&... keys) {
    auto value = get<Info>(keys...);
    setter(value);
    set<Info>(value, keys...);
}

template <class Info, class... Keys>
void remove(const Keys&... keys) {
    detail::remove0(Info::Id, Info::Format::createKey(keys...));
}

}  // namespace gx
