#pragma once
// Where the desktop ads get their texts. The plug-in sits below the
// application's languages, so the application installs a lookup from a key
// to the text in the current language; until it does, a key reads as itself.
#include <functional>
#include <string>

namespace veltro::plugin::ads {

class AdTexts {
public:
    using Source = std::function<std::string(const std::string& key)>;

    static void setSource(Source source);
    static std::string get(const std::string& key);
};

}  // namespace veltro::plugin::ads
