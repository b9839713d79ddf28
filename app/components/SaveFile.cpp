#include "app/components/SaveFile.h"

#include "platform/core/base/Log.h"
#include "platform/files/FileUtils.h"

namespace lanterra {
namespace {

constexpr const char* kTag = "save";

}  // namespace

nlohmann::json SaveFile::refuse(const std::string& reason) {
    stage::Log::write(stage::LogLevel::Error, kTag,
                      path_ + " " + reason + "; starting from defaults");
    unreadable_ = true;
    return nlohmann::json::object();
}

nlohmann::json SaveFile::read() {
    unreadable_ = false;
    const auto size = stage::FileUtils::fileSize(path_);
    if (!size)
        return nlohmann::json::object();
    if (*size > MaxBytes)
        return refuse("is too large to be a save");
    const auto data = stage::FileUtils::readFile(path_);
    if (!data)
        return refuse("cannot be read");
    const auto text = scrambler_.unscramble(*data);
    if (!text)
        return refuse("is not a scrambled save");
    if (text->empty())
        return nlohmann::json::object();
    auto document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded())
        return refuse("does not hold JSON (damaged, or another key)");
    if (!document.is_object())
        return refuse("does not hold a JSON object");
    return document;
}

bool SaveFile::write(const nlohmann::json& document) {
    if (path_.empty()) {
        stage::Log::write(stage::LogLevel::Error, kTag,
                          "no writable folder; progress is kept in memory only");
        return false;
    }
    if (unreadable_) {
        const std::string aside = path_ + UnreadableSuffix;
        if (!stage::FileUtils::renameFile(path_, aside)) {
            stage::Log::write(stage::LogLevel::Error, kTag,
                              "cannot move " + path_ + " aside; not overwriting it");
            return false;
        }
        stage::Log::write(stage::LogLevel::Warning, kTag,
                          "the unreadable save was kept as " + aside);
        unreadable_ = false;
    }
    if (!stage::FileUtils::writeFile(
            path_, scrambler_.scramble(
                       document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)))) {
        stage::Log::write(stage::LogLevel::Error, kTag, "cannot write " + path_);
        return false;
    }
    return true;
}

}  // namespace lanterra
