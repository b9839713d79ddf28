/*
 * Looks up interface texts by key and language and pushes language changes to whatever shows them.
 * loadDictionary must fill the dictionary before lookups can succeed; getText then resolves key,
 * language and placeholders, and changeLanguage stores the choice before it refreshes the
 * registered delegates. A failed lookup is reported and yields a visible marker instead of an
 * empty text.
 */
#include "app/common/LanguageSwitcher.h"

#include "app/common/MultilingualDelegate.h"
#include "app/components/DataKey.h"
#include "gx/data/Data.h"
#include "platform/core/base/Log.h"
#include "platform/files/FileUtils.h"

namespace lanterra {

const std::string LanguageSwitcher::NullKey = "_______this_is_a_null_key___";

LanguageSwitcher& LanguageSwitcher::getInstance() {
    static LanguageSwitcher instance;
    return instance;
}

void LanguageSwitcher::loadDictionary() {
    loadDictionary(Language::English, "en");
    loadDictionary(Language::Vietnamese, "vi");
}

bool LanguageSwitcher::loadDictionary(Language language, const std::string& code) {
    // Clearing first drops texts the new table no longer has; the other language's texts under the
    // same keys stay.
    for (auto& [key, texts] : dictionary_)
        texts.erase(language);
    std::string error;
    const auto table = stage::FileUtils::getInstance().getValueMapFromFile(
        "configs/" + code + ".lproj/strings.plist", &error);
    if (!error.empty()) {
        stage::Log::write(stage::LogLevel::Error, "language", error);
        return false;
    }
    for (const auto& [key, value] : table)
        dictionary_[key][language] = value.asString();
    return true;
}

Language LanguageSwitcher::getCurrentLanguage() const {
    try {
        return gx::get<Data<DataKey::InterfaceLanguage>>();
    } catch (const std::exception&) {
        STAGE_ASSERT_FAIL();
        return Language::Vietnamese;
    }
}

void LanguageSwitcher::changeLanguage(Language language) {
    // Stored first, so a delegate built during the refresh already reads the new language in its
    // constructor.
    gx::set<Data<DataKey::InterfaceLanguage>>(language);
    // A delegate's refresh may create or destroy others: walk a copy and
    // skip those that are gone.
    const std::vector<MultilingualDelegate*> snapshot(delegates_.begin(), delegates_.end());
    for (MultilingualDelegate* delegate : snapshot) {
        if (delegates_.count(delegate) != 0)
            delegate->setLanguage(language);
    }
}

std::string LanguageSwitcher::getText(Language language, const std::string& key) const {
    // Tested ahead of the lookup, so a delegate without a key is not reported as a missing text.
    if (key == NullKey)
        return "null";
    const auto entry = dictionary_.find(key);
    if (entry != dictionary_.end()) {
        const auto text = entry->second.find(language);
        if (text != entry->second.end())
            return text->second;
    }
    STAGE_ASSERT_FAIL();
    return "{null}";
}

std::string LanguageSwitcher::getText(Language language, const std::string& key,
                                      const std::vector<std::string>& arguments) const {
    const std::string text = getText(language, key);
    std::string filled;
    std::size_t next = 0;
    // One pass over the text: "%%% done" with the argument "5" gives "%5 done". Inserted arguments
    // are not scanned again, so a '%' inside one stays as it is, and surplus arguments are
    // ignored.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            filled += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '%') {
            filled += '%';
            ++i;
        } else if (next < arguments.size()) {
            filled += arguments[next++];
        } else {
            STAGE_ASSERT_FAIL();
        }
    }
    return filled;
}

}  // namespace lanterra
