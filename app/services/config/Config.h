#pragma once
// What the configuration service last said: its status with an optional
// message and link, the newest version and the campaigns. It starts empty
// (status 0) and changes only through onUpdate.
#include <string>

#include "app/services/config/AppVersion.h"

namespace lanterra {

class Config {
public:
    // The version this program reports and compares with the newest one.
    static constexpr const char* ReportedVersionCode = "1.0";
    // Service verdicts.
    static constexpr int StatusNotice = -1;    // show the message and its link
    static constexpr int StatusShutDown = -2;  // the program must end

    // What the last answer asks of the program.
    enum class Verdict { None, Notice, ShutDown, OfferUpdate };

    static Config& getInstance();

    // The installation as the request describes it.
    const std::string& getPartner() const { return partner_; }
    const std::string& getVersionCode() const { return versionCode_; }
    static std::string getBundleId();
    static std::string getBuildCode();
    static std::string getUDID();
    // No device name is sent from a desktop.
    static std::string getDeviceName() { return {}; }

    const AppVersion& getAppVersion() const { return appVersion_; }
    AppVersion& getAppVersion() { return appVersion_; }
    int getApiStatusCode() const { return apiStatusCode_; }
    const std::string& getApiMessage() const { return apiMessage_; }
    const std::string& getApiUrl() const { return apiUrl_; }
    bool isDebugModeEnabled() const { return false; }
    // A notice (-1) or a shut-down (-2) from the service; any other non-zero
    // status offers the update when the answer names a newest version and
    // it is another one.
    Verdict getVerdict() const;

    // Takes an answer of the service; false (and one log line) when it is
    // refused, in which case nothing changes.
    bool onUpdate(const std::string& body);
    // Back to the empty state (tests).
    void clear();

private:
    Config();

    std::string partner_;
    std::string versionCode_;
    AppVersion appVersion_;
    int apiStatusCode_ = 0;
    std::string apiMessage_;
    std::string apiUrl_;
};

}  // namespace lanterra
