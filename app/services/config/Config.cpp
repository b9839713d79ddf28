/*
 * Holds the last accepted service answer and derives a verdict from it. onUpdate has ConfigAnswer
 * parse the body and moves the result into the members; getVerdict works the outcome out of them
 * on each call. Partner and version are fixed at construction, while build code and device id are
 * asked of PlatformAgent.
 */
#include "app/services/config/Config.h"

#include <vector>

#include "app/services/PlatformAgent.h"
#include "app/services/config/ConfigAnswer.h"
#include "platform/core/base/Log.h"

#ifndef THIRTEEN_CONFIG_PARTNER
#define THIRTEEN_CONFIG_PARTNER "lanterra"
#endif
#ifndef THIRTEEN_BUNDLE_ID
#define THIRTEEN_BUNDLE_ID "com.orvane.thirteen"
#endif

namespace lanterra {
namespace {

constexpr const char* Tag = "config";

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "; ") + line;
    return text;
}

}  // namespace

Config& Config::getInstance() {
    static Config config;
    return config;
}

Config::Config() : partner_(THIRTEEN_CONFIG_PARTNER), versionCode_(ReportedVersionCode) {}

std::string Config::getBundleId() {
    return THIRTEEN_BUNDLE_ID;
}

std::string Config::getBuildCode() {
    return PlatformAgent::getInstance().getVersionCode();
}

std::string Config::getUDID() {
    return PlatformAgent::getInstance().getDeviceId();
}

// The two special statuses are tested first, so they win even when another version is named.
// Versions are compared as texts for difference, not for order: against "1.0", status 1 with "1.1"
// or with "0.9" gives OfferUpdate alike.
Config::Verdict Config::getVerdict() const {
    if (apiStatusCode_ == StatusNotice)
        return Verdict::Notice;
    if (apiStatusCode_ == StatusShutDown)
        return Verdict::ShutDown;
    // An answer that names no version has nothing to offer.
    if (apiStatusCode_ != 0 && !appVersion_.versionCode.empty() &&
        versionCode_ != appVersion_.versionCode)
        return Verdict::OfferUpdate;
    return Verdict::None;
}

bool Config::onUpdate(const std::string& body) {
    std::vector<std::string> problems;
    auto answer = ConfigAnswer::parse(body, problems);
    if (!answer) {
        stage::Log::write(stage::LogLevel::Warning, Tag,
                          "configuration answer ignored: " + joined(problems));
        return false;
    }
    if (!problems.empty())
        stage::Log::write(stage::LogLevel::Warning, Tag,
                          "configuration answer taken without: " + joined(problems));
    apiStatusCode_ = answer->code;
    apiMessage_ = std::move(answer->message);
    apiUrl_ = std::move(answer->url);
    // An answer without "Info" leaves the earlier version and campaigns in place, though its
    // status, message and link have already replaced the old ones, even when empty.
    if (answer->info)
        appVersion_ = std::move(*answer->info);
    return true;
}

void Config::clear() {
    appVersion_ = AppVersion();
    apiStatusCode_ = 0;
    apiMessage_.clear();
    apiUrl_.clear();
}

}  // namespace lanterra
