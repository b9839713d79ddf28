/*
 * Checks that plugins are shared and counted by type, and that analytics calls end up as lines of
 * log text. The manager is a singleton, so each successful load here is matched by an unload to
 * leave nothing behind for the next test. Tests that replace the log sink keep the old one and set
 * it back themselves.
 */
#include <gtest/gtest.h>

#include "platform/core/base/Log.h"
#include "platform/plugin/PluginManager.h"
#include "platform/plugin/ads/AdmobProtocolAds.h"
#include "platform/plugin/analytics/GoogleProtocolAnalytics.h"
#include "tests/platform/core/StageFixture.h"

namespace veltro::plugin {
namespace {

class PluginManagerTest : public StageFixture {};

TEST_F(PluginManagerTest, APluginLastsUntilItsLastLoadIsGivenBack) {
    auto& manager = PluginManager::getInstance();
    ads::ProtocolAds* first = manager.loadAdsPlugin(PluginManager::AdmobAdsType);
    // The cast gives null both for a failed load and for a plugin of another class, so one check
    // covers both.
    ASSERT_NE(dynamic_cast<ads::AdmobProtocolAds*>(first), nullptr);
    // A newer service loads before the older one unloads.
    EXPECT_EQ(manager.loadAdsPlugin(PluginManager::AdmobAdsType), first);
    // Two loads are outstanding, so the first unload must leave the plugin in place and only the
    // second may remove it.
    manager.unloadAdsPlugin(PluginManager::AdmobAdsType);
    EXPECT_TRUE(manager.isAdsPluginLoaded(PluginManager::AdmobAdsType));
    manager.unloadAdsPlugin(PluginManager::AdmobAdsType);
    EXPECT_FALSE(manager.isAdsPluginLoaded(PluginManager::AdmobAdsType));
    // One unload more than there were loads must be harmless and leave the type unloaded.
    manager.unloadAdsPlugin(PluginManager::AdmobAdsType);
    EXPECT_FALSE(manager.isAdsPluginLoaded(PluginManager::AdmobAdsType));
}

TEST_F(PluginManagerTest, TypesNobodyProvidesGiveNothing) {
    auto& manager = PluginManager::getInstance();
    auto previous =
        stage::Log::setSink([](stage::LogLevel, const std::string&, const std::string&) {});
    EXPECT_EQ(manager.loadAdsPlugin(7), nullptr);
    EXPECT_EQ(manager.loadAnalyticsPlugin(0), nullptr);
    stage::Log::setSink(previous);
    auto* analytics = manager.loadAnalyticsPlugin(PluginManager::GoogleAnalyticsType);
    EXPECT_NE(dynamic_cast<analytics::GoogleProtocolAnalytics*>(analytics), nullptr);
    manager.unloadAnalyticsPlugin(PluginManager::GoogleAnalyticsType);
}

TEST_F(PluginManagerTest, AnalyticsGoToTheLogOnly) {
    std::vector<std::string> lines;
    auto previous = stage::Log::setSink(
        [&lines](stage::LogLevel, const std::string& tag, const std::string& text) {
            // Other parts may log meanwhile, so only lines with the tracker's own tag are kept.
            if (tag == analytics::GoogleProtocolAnalytics::LogTag) {
                lines.push_back(text);
            }
        });
    analytics::GoogleProtocolAnalytics tracker;
    tracker.trackScreen("HomeScene");
    tracker.trackEvent("game_end", "score", "hard", 2);
    // The sink holds a reference to the local lines, so it must be replaced before the test
    // returns.
    stage::Log::setSink(previous);
    const std::vector<std::string> expected = {"screen \"HomeScene\"",
                                               "event \"game_end\" \"score\" \"hard\" 2"};
    EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace veltro::plugin
