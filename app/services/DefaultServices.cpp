/*
 * Creates the game's services through their factories and hands each to ServiceLocator, with the
 * type constants below choosing the implementations.
 */
#include "app/services/DefaultServices.h"

#include "app/common/LanguageSwitcher.h"
#include "app/services/AdsBuilder.h"
#include "app/services/AnalyticsFactory.h"
#include "app/services/AudioFactory.h"
#include "app/services/ServiceLocator.h"
#include "platform/plugin/ads/AdTexts.h"

#ifndef THIRTEEN_ADS_BANNER_ID
#define THIRTEEN_ADS_BANNER_ID ""
#endif
#ifndef THIRTEEN_ADS_INTERSTITIAL_ID
#define THIRTEEN_ADS_INTERSTITIAL_ID ""
#endif
#ifndef THIRTEEN_ADS_REWARDED_ID
#define THIRTEEN_ADS_REWARDED_ID ""
#endif

namespace lanterra {

namespace {

// Each factory numbers its types in its own way: 1 is the real sound and the real ads, but for
// analytics 1 would give NullAnalytics.
constexpr int CommonAudioType = 1;
constexpr int GoogleAdsType = 1;
constexpr int GoogleAnalyticsType = 0;

}  // namespace

void registerDefaultServices() {
    ServiceLocator::registerAudio(AudioFactory::create(CommonAudioType));
    // The ads draw their own cards; they speak the player's language.
    veltro::plugin::ads::AdTexts::setSource([](const std::string& key) {
        // The current language is asked for at every lookup, so a language change shows in the
        // next text fetched.
        auto& languages = LanguageSwitcher::getInstance();
        return languages.getText(languages.getCurrentLanguage(), key);
    });
    // The temporary builder lives until the end of this statement, and the service gets its own
    // copies of the ids.
    ServiceLocator::registerAds(AdsBuilder(GoogleAdsType)
                                    .setBannerAdId(THIRTEEN_ADS_BANNER_ID)
                                    .setInterstitialAdId(THIRTEEN_ADS_INTERSTITIAL_ID)
                                    .setRewardedVideoId(THIRTEEN_ADS_REWARDED_ID)
                                    .build());
    ServiceLocator::registerAnalytics(AnalyticsFactory::create(GoogleAnalyticsType));
}

}  // namespace lanterra
