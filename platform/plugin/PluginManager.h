#pragma once
// Loads the ad-network and analytics plug-ins by type. A plug-in is made on
// its first load and shared by every later one; each unload gives one load
// back, and the plug-in goes with the last. So a service that replaces an
// older one of the same kind (the new one loads before the old one unloads)
// never finds its plug-in gone.
#include <functional>
#include <map>
#include <memory>

#include "platform/plugin/ads/ProtocolAds.h"
#include "platform/plugin/analytics/ProtocolAnalytics.h"

namespace veltro::plugin {

class PluginManager {
public:
    static constexpr int AdmobAdsType = 1;
    static constexpr int GoogleAnalyticsType = 1;

    using AdsFactory = std::function<std::unique_ptr<ads::ProtocolAds>()>;
    using AnalyticsFactory = std::function<std::unique_ptr<analytics::ProtocolAnalytics>()>;

    static PluginManager& getInstance();

    // Null, with a log line, for a type nobody provides.
    ads::ProtocolAds* loadAdsPlugin(int type);
    void unloadAdsPlugin(int type);
    analytics::ProtocolAnalytics* loadAnalyticsPlugin(int type);
    void unloadAnalyticsPlugin(int type);

    // Who makes the plug-ins of a type (tests put their own in).
    void setAdsFactory(int type, AdsFactory factory);
    void setAnalyticsFactory(int type, AnalyticsFactory factory);
    // Whether a plug-in of the type is loaded now.
    bool isAdsPluginLoaded(int type) const { return ads_.count(type) != 0; }

private:
    template <class Protocol>
    struct Loaded {
        std::unique_ptr<Protocol> plugin;
        int loads = 0;
    };
    template <class Protocol, class Factory>
    static Protocol* load(std::map<int, Loaded<Protocol>>& loaded,
                          const std::map<int, Factory>& factories, int type, const char* kind);
    template <class Protocol>
    static void unload(std::map<int, Loaded<Protocol>>& loaded, int type);

    PluginManager();

    std::map<int, AdsFactory> adsFactories_;
    std::map<int, AnalyticsFactory> analyticsFactories_;
    std::map<int, Loaded<ads::ProtocolAds>> ads_;
    std::map<int, Loaded<analytics::ProtocolAnalytics>> analytics_;
};

}  // namespace veltro::plugin
