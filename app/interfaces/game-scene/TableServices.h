#pragma once
// The services the table talks to: sound effects, advertisements and
// analytics.
//
// STUB until the audio, ads and analytics services land (ServiceLocator,
// AudioInterface, AdsInterface, AnalyticsInterface of app/services): sounds
// and analytics do nothing, an interstitial completes at once and no
// rewarded video is ever ready, as the null services behave. Route each
// function through the service locator then and drop this note.
#include <functional>
#include <string>
#include <vector>

namespace lanterra::table {

// The numbers of the audio service's sound effects the table plays.
enum class Sound : int {
    ButtonClick = 0,
    Taunt = 7,
    GiveUp = 8,
    PairOfTwos = 9,
    SingleTwo = 10,
    FourOfAKind = 11,
    Hint = 12,
    Laugh = 13,
    Nice = 16,
    Hard = 18,
    Soft = 19,
    Stop = 20,
    Card0 = 21,
    Card1 = 22,
};

void playSound(Sound sound);
// One of them, picked by the audio service.
void playRandomSound(const std::vector<Sound>& sounds);

void showInterstitialAd(const std::function<void()>& done);
bool hasRewardedVideo();
void showRewardedVideo(const std::function<void(bool)>& done);
void hideBannerAd();

void sendScreenView(const std::string& name);
void sendAnalyticsEvent(const std::string& category, const std::string& action,
                        const std::string& label, long value);

}  // namespace lanterra::table
