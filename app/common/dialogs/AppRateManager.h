#pragma once
// When to ask for a rating. The counters start again with every new version
// of the application: it asks from the third start of a version on, one day
// after the version was first started, or two days after the player chose
// "remind me later"; never again once rated or declined.
//
// The store page is a build setting (THIRTEEN_STORE_URL); without one the
// player is never asked.
#include <string>

#include "app/components/AppRate.h"

namespace lanterra {

class AppRateManager {
public:
    static constexpr unsigned MinimumLaunches = 3;
    static constexpr long long FirstDelaySeconds = 86400;
    static constexpr long long RemindDelaySeconds = 172800;

    static AppRateManager& getInstance();

    // Once at start-up: counts this start.
    void initialize();
    bool isInitialized() const { return initialized_; }
    bool canShow() const;
    // Opens the rating dialog at the top level when it may.
    void tryShow() const;
    void setRate(AppRate rate) const;
    void openUrl() const;
    const std::string& getStoreUrl() const { return storeUrl_; }

    // Counts one start of the application at that version; a new version
    // starts the counters again.
    static void recordLaunch(const std::string& versionCode);
    // The rule on the stored counters and the game clock.
    static bool isDue();
    // The rule itself, on the stored answer, the starts of this version and
    // the seconds since the counters last started.
    static bool canShow(AppRate state, unsigned launchCount, long long elapsedSeconds);

private:
    AppRateManager();

    bool initialized_ = false;
    std::string storeUrl_;
};

}  // namespace lanterra
