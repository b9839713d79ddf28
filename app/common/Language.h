#pragma once
// The interface languages, stored as their number (data id 13); each has its
// own string table "configs/<code>.lproj/strings.plist".
#include <array>
#include <string>

namespace lanterra {

enum class Language : int { Vietnamese = 0, English = 1 };

inline constexpr std::array<Language, 2> AllLanguages = {Language::Vietnamese, Language::English};

inline std::string getLanguageCode(Language language) {
    return language == Language::English ? "en" : "vi";
}

}  // namespace lanterra
