#pragma once
// The application's one way to the platform side: version, screen density,
// addresses and other applications, the device id, and the way out.
#include <string>

#include "platform/plugin/PlatformProtocol.h"

namespace lanterra {

class PlatformAgent {
public:
    static PlatformAgent& getInstance();

    float getDipScale() const { return protocol_.getMainScreenScale(); }
    std::string getVersionCode() const { return protocol_.getVersionCode(); }
    std::string getVersionName() const { return protocol_.getVersionName(); }
    // Finishes the platform side, then ends the director's loop.
    void exitApplication() const;
    bool isAppInstalled(const std::string& package) const {
        return protocol_.isAppInstalled(package);
    }
    void openApplication(const std::string& package) const { protocol_.openApplication(package); }
    // Whether the address was opened (only http and https ones are).
    bool openUrl(const std::string& url) const { return protocol_.openUrl(url); }
    std::string getDeviceId() const { return protocol_.getDeviceId(); }

private:
    PlatformAgent() = default;

    veltro::plugin::PlatformProtocol protocol_;
};

}  // namespace lanterra
