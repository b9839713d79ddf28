#pragma once
// The platform side of the application on the desktop: the version of this
// build, the display's density, addresses opened in the user's browser, a
// device id of our own, and the end of the program. There is no store of
// installed applications to ask, so none is ever installed.
#include <string>

namespace veltro::plugin {

class PlatformProtocol {
public:
    // Kept in the writable data folder; made on first use.
    static constexpr const char* DeviceIdFile = "device-id";

    float getMainScreenScale() const;
    std::string getVersionCode() const;
    std::string getVersionName() const;
    // Ends the director's main loop.
    void finishActivity() const;
    bool isAppInstalled(const std::string& packageId) const;
    // False: there are no applications to launch here.
    bool openApplication(const std::string& packageId) const;
    // Opens an http or https address with the system's browser; false when
    // the address is refused or the system could not open it.
    bool openUrl(const std::string& url) const;
    // A random identifier, the same for every run on this account.
    std::string getDeviceId() const;

    // An absolute http or https address without spaces or control characters.
    static bool isOpenableUrl(const std::string& url);
    // The id kept in `folder`, made and stored there when missing or damaged.
    static std::string loadDeviceId(const std::string& folder);
    static bool isDeviceId(const std::string& text);
};

}  // namespace veltro::plugin
