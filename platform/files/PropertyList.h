#pragma once
// Reads XML property lists (the Apple format of sprite sheets and string
// tables) into a PlistValue. The top element of <plist> becomes the value;
// <dict>, <array>, <string>, <integer>, <real>, <true/>, <false/>, <date>
// (kept as text) and <data> (kept as its base64 text) are understood. Any
// other element, a <key> without a value or malformed XML is an error with a
// message, never a crash.
#include <optional>
#include <string>

#include "platform/files/PlistValue.h"

namespace stage {

class PropertyList {
public:
    // The value, or nothing with `error` set to what is wrong.
    static std::optional<PlistValue> parse(const std::string& xml, std::string& error);
    static std::optional<PlistValue> readFile(const std::string& path, std::string& error);
};

}  // namespace stage
