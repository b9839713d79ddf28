#pragma once
// The base of everything that shows a localised text: it holds the text's
// key, the arguments of its placeholders and the language it shows, and
// re-renders through setText whenever any of them changes. It is registered
// with the LanguageSwitcher for exactly its lifetime, so it is neither
// copied nor moved.
#include <string>
#include <vector>

#include "app/common/Language.h"

namespace lanterra {

class MultilingualDelegate {
public:
    MultilingualDelegate();
    virtual ~MultilingualDelegate();
    MultilingualDelegate(const MultilingualDelegate&) = delete;
    MultilingualDelegate& operator=(const MultilingualDelegate&) = delete;

    virtual void setText(const std::string& text) = 0;
    virtual std::string getText() const = 0;

    // Drops the previous arguments.
    void setKey(const std::string& key);
    void setKey(const std::string& key, const std::vector<std::string>& arguments);
    void setFormat(const std::vector<std::string>& arguments);
    void setLanguage(Language language);
    void updateText();

    const std::string& getKey() const { return key_; }
    const std::vector<std::string>& getFormat() const { return arguments_; }
    Language getLanguage() const { return language_; }

    // What the scene-file widgets do with their "multilingual_key" property:
    // the key with ten empty arguments, so unfilled placeholders vanish.
    void setKeyFromSceneFile(const std::string& key);
    // Reports a widget whose scene file gave it no key.
    void checkLoadedFromSceneFile() const;

private:
    Language language_;
    std::string key_;
    std::vector<std::string> arguments_;
};

}  // namespace lanterra
