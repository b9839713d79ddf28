#pragma once
// Every argument streamed, in order, into one text. Each combination of
// argument types reuses one stream, emptied and reset before use: UI thread
// only, like the rest of the data layer.
#include <sstream>
#include <string>

namespace gx {

inline std::string toString() {
    return {};
}

template <class... Args>
std::string toString(const Args&... args) {
    static std::ostringstream stream;
    stream.str("");
    stream.clear();
    (stream << ... << args);
    return stream.str();
}

}  // namespace gx
