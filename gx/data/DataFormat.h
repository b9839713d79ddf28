#pragma once
// The key text of a value's key arguments. It is appended to the data id in
// the save file ("18___2" is seat 2's money), so it must never change.
#include <string>

namespace gx {

template <class... Keys>
struct DataFormat;

template <>
struct DataFormat<> {
    static std::string createKey() { return {}; }
};

template <>
struct DataFormat<unsigned int> {
    static std::string createKey(unsigned int index) { return "___" + std::to_string(index); }
};

}  // namespace gx
