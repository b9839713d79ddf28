/*
 * Sends screen views and events to the analytics plug-in under one property. Game starts and ends
 * pass through trackEvent, so the tracker choice and the null check are made there. Without a
 * plug-in every call does nothing.
 */
#include "app/services/GoogleAnalytics.h"

#include "platform/plugin/PluginManager.h"

namespace lanterra {

using veltro::plugin::PluginManager;

GoogleAnalytics::GoogleAnalytics(std::string propertyId)
    : propertyId_(std::move(propertyId)),
      plugin_(
          PluginManager::getInstance().loadAnalyticsPlugin(PluginManager::GoogleAnalyticsType)) {
    // The body reads the member propertyId_, since the parameter of that purpose has been moved
    // from.
    if (plugin_) {
        plugin_->configureTracker(propertyId_);
        plugin_->setLogLevel(0);
    }
}

GoogleAnalytics::~GoogleAnalytics() {
    if (plugin_) {
        PluginManager::getInstance().unloadAnalyticsPlugin(PluginManager::GoogleAnalyticsType);
    }
}

void GoogleAnalytics::trackScreen(const std::string& name) const {
    if (plugin_) {
        // The tracker is selected by property before each hit, so the hit goes to this service's
        // own.
        plugin_->enableTracker(propertyId_);
        plugin_->trackScreen(name);
    }
}

void GoogleAnalytics::trackEvent(const std::string& category, const std::string& action,
                                 const std::string& label, float value) const {
    if (plugin_) {
        plugin_->enableTracker(propertyId_);
        plugin_->trackEvent(category, action, label, value);
    }
}

void GoogleAnalytics::trackGameStart(const std::string& mode, const std::string& difficulty) const {
    trackEvent("game_start", mode, difficulty, 0);
}

void GoogleAnalytics::trackGameEnd(const std::string& mode, const std::string& difficulty,
                                   int ranking) const {
    // The event's value carries the ranking, so finishing second is sent as 2.0 with the mode as
    // action and the difficulty as label.
    trackEvent("game_end", mode, difficulty, static_cast<float>(ranking));
}

}  // namespace lanterra
