#pragma once
// The interface's two languages. Every fixed text is looked up by key in the
// string table of a language ("configs/<code>.lproj/strings.plist", found on
// the resource search paths); the tables are read once at start-up.
// Everything that shows such a text is a MultilingualDelegate and registers
// here for its lifetime, so changing the language refreshes all of them,
// hidden dialogs included.
//
// A text's placeholders are lone '%' characters, filled in order from the
// arguments; "%%" is a literal percent sign. A placeholder with no argument
// left is reported and leaves nothing in its place.
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/common/Language.h"

namespace lanterra {

class MultilingualDelegate;

class LanguageSwitcher {
public:
    using Dictionary = std::map<std::string, std::map<Language, std::string>>;

    // The key of a delegate that was never given one; it reads "null".
    static const std::string NullKey;

    static LanguageSwitcher& getInstance();

    void initialize() { loadDictionary(); }
    void loadDictionary();
    // Replaces the texts of one language; false (and a log line) when its
    // table is missing or damaged, which leaves that language empty.
    bool loadDictionary(Language language, const std::string& code);
    const Dictionary& getDictionary() const { return dictionary_; }

    // The stored language; Vietnamese when the store cannot answer.
    Language getCurrentLanguage() const;
    void changeLanguage(Language language);

    std::string getText(Language language, const std::string& key) const;
    std::string getText(Language language, const std::string& key,
                        const std::vector<std::string>& arguments) const;

    void addDelegate(MultilingualDelegate* delegate) { delegates_.insert(delegate); }
    void removeDelegate(MultilingualDelegate* delegate) { delegates_.erase(delegate); }

private:
    LanguageSwitcher() = default;

    Dictionary dictionary_;
    std::unordered_set<MultilingualDelegate*> delegates_;
};

}  // namespace lanterra
