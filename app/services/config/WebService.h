#pragma once
// The client of the configuration service. verify() sends one GET that
// describes this installation; an accepted answer lands in Config and is
// announced with the custom event "ws_config_done". Campaign pictures are
// fetched into the picture cache and announced one by one.
//
// The endpoint (the whole address up to and including its "verify?" path)
// is the build setting THIRTEEN_CONFIG_URL, overridden by the environment
// variable of the same name; with neither, nothing is ever sent. Every
// failure (no connection, a stalled server, an HTTP error, an oversized or
// malformed answer, a picture that does not decode) is logged once and
// changes nothing. Answers arrive on the main thread, between frames.
#include <cstddef>
#include <cstdint>
#include <string>

namespace lanterra {

struct VerifyParameters {
    std::string partner;
    std::string bundleId;
    std::string store;
    std::string versionCode;
    std::string appVersion;
    std::string buildCode;
    std::string deviceId;
    std::string language;
    unsigned long long tick = 0;  // microseconds since 1970
};

class WebService {
public:
    static constexpr const char* ConfigDoneEvent = "ws_config_done";
    static constexpr const char* EventImageDoneEvent = "download_event_image_done";
    static constexpr const char* PromoteImageDoneEvent = "download_promote_image_done";
    static constexpr const char* StoreName = "desktop";
    static constexpr const char* EndpointVariable = "THIRTEEN_CONFIG_URL";
    // A server that stalls is given up on after these.
    static constexpr long RequestTimeoutSeconds = 8;
    static constexpr long PictureTimeoutSeconds = 20;
    // A campaign picture is a button's face or a banner: far below these.
    static constexpr std::size_t MaxPictureBytes = 1 << 20;
    static constexpr std::uintmax_t MaxCacheBytes = 8 << 20;

    static WebService& getInstance();

    // The configured endpoint; empty when the service is off.
    static std::string endpoint();
    // False, and nothing is sent, when there is no endpoint.
    bool verify();
    // Fetches one picture to `path`; announces the campaign id on success.
    void downloadImg(const std::string& url, int id, const std::string& path, bool isEvent);
    // Fetches every picture not yet cached of the campaigns that are not
    // ready, events first; a failed one is tried again after the next answer.
    void downloadMissingPictures();

    // Tests shorten the wait for a stalled server, and the room for pictures.
    void setTimeoutSeconds(long seconds) { timeoutSeconds_ = pictureTimeoutSeconds_ = seconds; }
    void setCacheLimitBytes(std::uintmax_t bytes) { cacheLimitBytes_ = bytes; }

    // The request's parts, public for their tests.
    static VerifyParameters currentParameters();
    static std::string buildQuery(const VerifyParameters& parameters);
    // The address with every whitespace character removed.
    static std::string buildUrl(const std::string& endpoint, const VerifyParameters& parameters);
    // Three digit groups from parameter lengths and the tick, so the service
    // can tell requests made by the game.
    static std::string checkValue(const VerifyParameters& parameters);

private:
    WebService() = default;

    long timeoutSeconds_ = RequestTimeoutSeconds;
    long pictureTimeoutSeconds_ = PictureTimeoutSeconds;
    std::uintmax_t cacheLimitBytes_ = MaxCacheBytes;
};

}  // namespace lanterra
