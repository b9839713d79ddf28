/*
 * Answers the plug-ins' questions about the app and its device, and passes quitting and web links
 * on to the director and SDL. Links are checked before they are opened. The device id is made at
 * random once, kept in a file in the writable folder and made anew when that file does not hold a
 * well-formed id.
 */
#include "platform/plugin/PlatformProtocol.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "platform/core/base/Log.h"
#include "platform/core/scene/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/plugin/DisplayMetrics.h"

#ifndef THIRTEEN_VERSION_NAME
// Stands in when the build defines no version.
#define THIRTEEN_VERSION_NAME "0.0.0"
#endif
#ifndef THIRTEEN_VERSION_CODE
#define THIRTEEN_VERSION_CODE "0"
#endif

namespace veltro::plugin {

namespace {

constexpr const char* Tag = "platform";
// 8-4-4-4-12 hexadecimal digits.
constexpr std::size_t DeviceIdLength = 36;

// Only the text is lowered, so the prefix must be given in lower case. The cast is needed because
// tolower is undefined for negative char values.
bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

// The dashes follow from the group lengths: 8, then 8 + 1 + 4 = 13, 18 and 23.
bool isDash(std::size_t index) {
    return index == 8 || index == 13 || index == 18 || index == 23;
}

// Each digit is random, with none reserved for a UUID version or variant.
std::string makeDeviceId() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (std::size_t i = 0; i < DeviceIdLength; ++i) {
        id += isDash(i) ? '-' : "0123456789abcdef"[digit(device)];
    }
    return id;
}

}  // namespace

float PlatformProtocol::getMainScreenScale() const {
    return DisplayMetrics::getDipScale();
}

std::string PlatformProtocol::getVersionCode() const {
    return THIRTEEN_VERSION_CODE;
}

std::string PlatformProtocol::getVersionName() const {
    return THIRTEEN_VERSION_NAME;
}

void PlatformProtocol::finishActivity() const {
    stage::Director::getInstance().end();
}

bool PlatformProtocol::isAppInstalled(const std::string&) const {
    return false;
}

bool PlatformProtocol::openApplication(const std::string& packageId) const {
    stage::Log::printf(stage::LogLevel::Info, Tag, "no application %s to open here",
                       packageId.c_str());
    return false;
}

bool PlatformProtocol::isOpenableUrl(const std::string& url) {
    const bool web = startsWithNoCase(url, "https://") || startsWithNoCase(url, "http://");
    // Without "//" the sum wraps round to 1, which does no harm because `web` is then false.
    const std::size_t host = url.find("//") + 2;
    const bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        return std::iscntrl(static_cast<unsigned char>(c)) || c == ' ';
    });
    return web && plain && host < url.size() && url[host] != '/';
}

bool PlatformProtocol::openUrl(const std::string& url) const {
    if (!isOpenableUrl(url)) {
        stage::Log::printf(stage::LogLevel::Warning, Tag, "refused to open \"%s\"", url.c_str());
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        stage::Log::printf(stage::LogLevel::Warning, Tag, "cannot open %s: %s", url.c_str(),
                           SDL_GetError());
        return false;
    }
    return true;
}

// Accepts capital digits too, though makeDeviceId writes small ones. A trailing newline makes the
// text 37 long and fails.
bool PlatformProtocol::isDeviceId(const std::string& text) {
    if (text.size() != DeviceIdLength) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool ok =
            isDash(i) ? text[i] == '-' : std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::string PlatformProtocol::loadDeviceId(const std::string& folder) {
    if (folder.empty()) {
        // Nowhere to keep it: the id lasts for this run only.
        return makeDeviceId();
    }
    // Joined without a separator, so the folder must end in one.
    const std::string path = folder + DeviceIdFile;
    // A missing file is treated like a damaged one: the empty text fails the check and a new id is
    // made.
    const std::string stored = stage::FileUtils::readFile(path).value_or("");
    if (isDeviceId(stored)) {
        return stored;
    }
    const std::string made = makeDeviceId();
    // A failed write is only logged; the id still serves this run, but the next will make another.
    if (!stage::FileUtils::writeFile(path, made)) {
        stage::Log::printf(stage::LogLevel::Warning, Tag, "cannot keep the device id in %s",
                           path.c_str());
    }
    return made;
}

// The first call settles the id, so the writable path must be known by then; a later change of
// path has no effect.
std::string PlatformProtocol::getDeviceId() const {
    // Read once a run: the file is ours, nobody changes it under us.
    static const std::string id = loadDeviceId(stage::FileUtils::getInstance().getWritablePath());
    return id;
}

}  // namespace veltro::plugin
