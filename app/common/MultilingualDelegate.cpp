/*
 * Keeps a shown text in step with its key, arguments and language: each setter stores its part and
 * goes through updateText, which asks the LanguageSwitcher for the filled text and hands it to the
 * subclass's setText.
 */
#include "app/common/MultilingualDelegate.h"

#include "app/common/LanguageSwitcher.h"
#include "platform/core/base/Log.h"

namespace lanterra {

MultilingualDelegate::MultilingualDelegate()
    : language_(LanguageSwitcher::getInstance().getCurrentLanguage()),
      key_(LanguageSwitcher::NullKey) {
    // No text is rendered yet: setText is pure virtual and the subclass is not constructed at this
    // point, so that is left to the first setter call.
    LanguageSwitcher::getInstance().addDelegate(this);
}

MultilingualDelegate::~MultilingualDelegate() {
    LanguageSwitcher::getInstance().removeDelegate(this);
}

void MultilingualDelegate::setKey(const std::string& key) {
    key_ = key;
    arguments_.clear();
    updateText();
}

void MultilingualDelegate::setKey(const std::string& key,
                                  const std::vector<std::string>& arguments) {
    key_ = key;
    arguments_ = arguments;
    updateText();
}

void MultilingualDelegate::setFormat(const std::vector<std::string>& arguments) {
    arguments_ = arguments;
    updateText();
}

void MultilingualDelegate::setLanguage(Language language) {
    language_ = language;
    updateText();
}

void MultilingualDelegate::updateText() {
    setText(LanguageSwitcher::getInstance().getText(language_, key_, arguments_));
}

void MultilingualDelegate::setKeyFromSceneFile(const std::string& key) {
    // An eleventh placeholder would find no argument and be reported.
    static const std::vector<std::string> tenEmpty(10);
    setKey(key, tenEmpty);
}

void MultilingualDelegate::checkLoadedFromSceneFile() const {
    STAGE_ASSERT(key_ != LanguageSwitcher::NullKey);
}

}  // namespace lanterra
