/*
 * Keeps one shared plug-in per type and counts its loads, with ads and analytics held apart. The
 * public calls go through two templates: load finds the entry or has the registered factory make
 * it, then raises the count; unload lowers the count and drops the entry at zero. Callers do not
 * own the pointer they get, and it stays good until the last load is given back.
 */
#include "platform/plugin/PluginManager.h"

#include "platform/core/base/Log.h"
#include "platform/plugin/ads/AdmobProtocolAds.h"
#include "platform/plugin/analytics/GoogleProtocolAnalytics.h"

namespace veltro::plugin {

PluginManager& PluginManager::getInstance() {
    // Never destroyed: services released during static destruction still unload through it.
    static PluginManager* manager = new PluginManager();
    return *manager;
}

PluginManager::PluginManager() {
    setAdsFactory(AdmobAdsType, []() { return std::make_unique<ads::AdmobProtocolAds>(); });
    setAnalyticsFactory(GoogleAnalyticsType,
                        []() { return std::make_unique<analytics::GoogleProtocolAnalytics>(); });
}

template <class Protocol, class Factory>
Protocol* PluginManager::load(std::map<int, Loaded<Protocol>>& loaded,
                              const std::map<int, Factory>& factories, int type, const char* kind) {
    auto found = loaded.find(type);
    if (found == loaded.end()) {
        auto factory = factories.find(type);
        if (factory == factories.end() || !factory->second) {
            stage::Log::printf(stage::LogLevel::Error, "plugin", "no %s plug-in of type %d", kind,
                               type);
            return nullptr;
        }
        // Starts at zero because the line after this block counts the present load too: the first
        // load leaves 1, a second 2, and two unloads then destroy the plug-in.
        found = loaded.emplace(type, Loaded<Protocol>{factory->second(), 0}).first;
    }
    ++found->second.loads;
    return found->second.plugin.get();
}

template <class Protocol>
void PluginManager::unload(std::map<int, Loaded<Protocol>>& loaded, int type) {
    auto found = loaded.find(type);
    // An unload of a type that is not loaded is ignored.
    if (found != loaded.end() && --found->second.loads <= 0) {
        loaded.erase(found);
    }
}

ads::ProtocolAds* PluginManager::loadAdsPlugin(int type) {
    return load(ads_, adsFactories_, type, "ads");
}

void PluginManager::unloadAdsPlugin(int type) {
    unload(ads_, type);
}

analytics::ProtocolAnalytics* PluginManager::loadAnalyticsPlugin(int type) {
    return load(analytics_, analyticsFactories_, type, "analytics");
}

void PluginManager::unloadAnalyticsPlugin(int type) {
    unload(analytics_, type);
}

// Affects later loads only; a plug-in already loaded stays until its last unload.
void PluginManager::setAdsFactory(int type, AdsFactory factory) {
    adsFactories_[type] = std::move(factory);
}

void PluginManager::setAnalyticsFactory(int type, AnalyticsFactory factory) {
    analyticsFactories_[type] = std::move(factory);
}

}  // namespace veltro::plugin
