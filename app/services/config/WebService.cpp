/*
 * Requests the configuration and the campaign pictures it names over HTTP. verify builds its
 * address from currentParameters and buildUrl, and the answer goes to onVerify, which hands the
 * body to Config, prunes the picture cache and dispatches the done event. Pictures take a second
 * path: downloadMissingPictures picks URLs from Config's current version, and downloadImg has them
 * decoded on a worker, then checks the room, writes the file and dispatches the campaign id.
 * Timeouts and the cache limit are copied into a request when it is built, so changing them
 * affects later requests only.
 */
#include "app/services/config/WebService.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

#include "app/common/LanguageSwitcher.h"
#include "app/services/PlatformAgent.h"
#include "app/services/config/Config.h"
#include "app/services/config/ConfigAnswer.h"
#include "app/services/config/PictureCache.h"
#include "platform/core/base/Log.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/scene/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpResponse.h"

#ifndef THIRTEEN_CONFIG_URL
#define THIRTEEN_CONFIG_URL ""
#endif

namespace lanterra {
namespace {

constexpr const char* Tag = "config";

void warn(const std::string& text) {
    stage::Log::write(stage::LogLevel::Warning, Tag, text);
}

// Why an answer is unusable; empty when it is a 200 with a body.
std::string failureOf(const stage::HttpResponse& response) {
    // Tested from the connection upwards, so the text names the first thing that went wrong: a 404
    // with a body gives "HTTP status 404", and "empty answer" is left for a 200 without one.
    if (!response.isSucceed())
        return response.getErrorBuffer().empty() ? "no answer" : response.getErrorBuffer();
    if (response.getResponseCode() != 200)
        return "HTTP status " + std::to_string(response.getResponseCode());
    if (response.getResponseData().empty())
        return "empty answer";
    return {};
}

// A set, because several campaigns may name the same picture. The cached flag is ignored, so
// pictures still to be fetched are included.
std::set<std::string> namedPictures(const AppVersion& version) {
    std::set<std::string> urls;
    for (const auto* campaigns : {&version.events, &version.promotes}) {
        for (const auto& [id, campaign] : *campaigns) {
            for (const auto& [url, cached] : campaign.imgUrls)
                urls.insert(url);
        }
    }
    return urls;
}

void onVerify(const stage::HttpResponse& response) {
    const std::string failure = failureOf(response);
    if (!failure.empty()) {
        warn("configuration request failed: " + failure);
        return;
    }
    // This has to come before the pruning, which reads the version that onUpdate has just changed.
    // A refused answer returns here, so the pictures of the previous configuration stay on disk.
    if (!Config::getInstance().onUpdate(response.getResponseData()))
        return;
    PictureCache::keepOnly(namedPictures(Config::getInstance().getAppVersion()));
    // Dispatched last, so listeners find the new configuration in place and the cache already
    // pruned.
    stage::Director::getInstance().getEventDispatcher()->dispatchCustomEvent(
        WebService::ConfigDoneEvent);
}

unsigned long long microsecondsNow() {
    using namespace std::chrono;
    // The system clock is used because the tick counts from 1970; a steady clock has an arbitrary
    // starting point.
    return static_cast<unsigned long long>(
        duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

WebService& WebService::getInstance() {
    static WebService service;
    return service;
}

std::string WebService::endpoint() {
    const char* fromEnvironment = std::getenv(EndpointVariable);
    // A variable that is set but empty counts as unset and falls back to the build setting.
    if (fromEnvironment != nullptr && *fromEnvironment != '\0')
        return fromEnvironment;
    return THIRTEEN_CONFIG_URL;
}

VerifyParameters WebService::currentParameters() {
    const Config& config = Config::getInstance();
    VerifyParameters parameters;
    parameters.partner = config.getPartner();
    parameters.bundleId = Config::getBundleId();
    parameters.store = StoreName;
    parameters.versionCode = config.getVersionCode();
    parameters.appVersion = PlatformAgent::getInstance().getVersionName();
    parameters.buildCode = Config::getBuildCode();
    parameters.deviceId = Config::getUDID();
    parameters.language = getLanguageCode(LanguageSwitcher::getInstance().getCurrentLanguage());
    // The clock is read once: checkValue and the query's tick field both take this value from the
    // struct, so they agree within a request.
    parameters.tick = microsecondsNow();
    return parameters;
}

std::string WebService::checkValue(const VerifyParameters& p) {
    const unsigned long long tick = p.tick;
    const auto group = [tick](std::size_t a, std::size_t b, unsigned modulus) {
        // With a partner of 4 characters, a bundleId of 10 and tick 1000, the first group is (28 +
        // 30 + 1000 % 97) % 100 = 88. Results below 10 are not padded, so the whole value has
        // three to six digits.
        return std::to_string((a * 7 + b * 3 + tick % modulus) % 100);
    };
    return group(p.partner.size(), p.bundleId.size(), 97) +
           group(p.versionCode.size(), p.deviceId.size(), 89) +
           group(p.store.size(), p.language.size(), 83);
}

std::string WebService::buildQuery(const VerifyParameters& p) {
    // The dname field is sent without a value; verify puts the device name in the INFO header
    // instead.
    return "partner=" + p.partner + "&bundleid=" + p.bundleId + "&store=" + p.store +
           "&vcode=" + p.versionCode + "&cer=" + checkValue(p) + "&bversion=" + p.appVersion +
           "&bcode=" + p.buildCode + "&did=" + p.deviceId + "&dname=" + "&lang=" + p.language +
           "&tick=" + std::to_string(p.tick);
}

std::string WebService::buildUrl(const std::string& endpoint, const VerifyParameters& parameters) {
    std::string url = endpoint + buildQuery(parameters);
    // remove_if only moves the kept characters forward, and erase then cuts off the tail. The
    // unsigned char parameter matters because isspace is undefined for negative values.
    url.erase(std::remove_if(url.begin(), url.end(),
                             [](unsigned char c) { return std::isspace(c) != 0; }),
              url.end());
    return url;
}

bool WebService::verify() {
    const std::string base = endpoint();
    if (base.empty())
        return false;
    stage::HttpRequest request;
    request.url = buildUrl(base, currentParameters());
    // The finished address is tested, but the warning prints only the base, which leaves the
    // device id and the other parameters out of the log.
    if (!PictureCache::isDownloadableUrl(request.url)) {
        warn("configuration endpoint refused (not http or https): " + base);
        return false;
    }
    request.headers = {"INFO|" + Config::getDeviceName() + "|" + Config::getUDID(),
                       "Content-Type: application/json; charset=utf-8"};
    request.timeoutSeconds = timeoutSeconds_;
    request.maxBodyBytes = ConfigAnswer::MaxBytes;
    request.callback = onVerify;
    stage::HttpClient::getInstance().send(std::move(request));
    // True means only that the request was handed over; its outcome arrives later in onVerify.
    return true;
}

void WebService::downloadImg(const std::string& url, int id, const std::string& path,
                             bool isEvent) {
    // An empty path is what pathFor gives when there is no writable folder.
    if (!PictureCache::isDownloadableUrl(url) || path.empty()) {
        warn("picture not fetched: " + url);
        return;
    }
    stage::HttpRequest request;
    request.url = url;
    // The tag carries the target path to the callback, which reads it back as the file to write.
    request.tag = path;
    request.timeoutSeconds = pictureTimeoutSeconds_;
    request.maxBodyBytes = MaxPictureBytes;
    // Decoding is the check; it runs on the worker, off the frame.
    request.onWorker = [](stage::HttpResponse& response) {
        // The user data is set only for a picture that decodes. The callback tests whether a value
        // is present, not what it is.
        if (failureOf(response).empty() && PictureCache::isPicture(response.getResponseData()))
            response.getUserData() = true;
    };
    request.callback = [url, id, isEvent,
                        limit = cacheLimitBytes_](const stage::HttpResponse& response) {
        // Each later test runs only while failure is empty, so the first cause is the one logged,
        // and the write comes after every check has passed.
        std::string failure = failureOf(response);
        if (failure.empty() && !response.getUserData().has_value())
            failure = "not a PNG or JPEG picture";
        // The folder is measured anew for each answer, so pictures written since the request was
        // sent count too. With a limit of 8388608 bytes and 8000000 cached, a picture of 400000 is
        // refused; one that exactly fills the limit is accepted.
        if (failure.empty() &&
            PictureCache::cachedBytes() + response.getResponseData().size() > limit)
            failure = "the picture cache is full (" + std::to_string(limit) + " bytes)";
        if (failure.empty() &&
            !stage::FileUtils::writeFile(response.getTag(), response.getResponseData()))
            failure = "cannot write " + response.getTag();
        if (!failure.empty()) {
            warn("picture " + url + " not cached: " + failure);
            return;
        }
        // Listeners receive a pointer to this local, so they have to copy the id during the
        // dispatch.
        int campaign = id;
        stage::Director::getInstance().getEventDispatcher()->dispatchCustomEvent(
            isEvent ? EventImageDoneEvent : PromoteImageDoneEvent, &campaign);
    };
    stage::HttpClient::getInstance().send(std::move(request));
}

void WebService::downloadMissingPictures() {
    AppVersion& version = Config::getInstance().getAppVersion();
    const auto fetch = [this](std::map<int, AppEvent>& campaigns, bool isEvent) {
        for (auto& [id, campaign] : campaigns) {
            if (campaign.iSReadyForShow())
                continue;
            // A URL shared by two campaigns is requested once for each, so that each campaign id
            // gets its own event.
            for (const auto& [url, cached] : campaign.imgUrls) {
                if (!cached)
                    downloadImg(url, id, PictureCache::pathFor(url), isEvent);
            }
        }
    };
    fetch(version.events, true);
    fetch(version.promotes, false);
}

}  // namespace lanterra
