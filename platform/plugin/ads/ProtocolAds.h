#pragma once
// What an ad-network plug-in offers the application. Results (an ad closed,
// a reward earned) reach the result listener on a thread of the plug-in's
// own, never on the main thread: the receiver hands them over itself.
// Sizes and positions are in pixels of the window, or in density-independent
// pixels where the name says so.
#include <functional>
#include <string>

namespace veltro::plugin::ads {

enum class AdsResultCode : int {
    InterstitialClosed = 63,
    RewardedVideoClosed = 74,
    RewardEarned = 75,
};

// Size codes of getSizeInPixels and createBannerAd.
inline constexpr int FullWidthSize = -1;
inline constexpr int BannerHeightSize = -2;

// Position codes of moveAd.
inline constexpr int TopCenterPosition = 1;
inline constexpr int BottomCenterPosition = 4;

class ProtocolAds {
public:
    using ResultListener = std::function<void(int code, const std::string& message)>;

    virtual ~ProtocolAds() = default;

    virtual void initialize(const std::string& applicationId) = 0;
    virtual void setResultListener(ResultListener listener) = 0;

    virtual void loadInterstitialAd(const std::string& unitId) = 0;
    virtual bool hasInterstitialAd() const = 0;
    virtual void showInterstitialAd() = 0;
    virtual void loadRewardedAd(const std::string& unitId) = 0;
    virtual bool hasRewardedAd() const = 0;
    virtual void showRewardedAd() = 0;

    // Width and height may be size codes.
    virtual void createBannerAd(const std::string& unitId, int width, int height) = 0;
    virtual void createNativeExpressAd(const std::string& unitId, int widthDp, int heightDp) = 0;
    virtual void hideNativeExpressAd() = 0;
    virtual void moveAd(const std::string& unitId, int position) = 0;
    // The top left corner of the ad, from the top left of the window.
    virtual void moveAd(const std::string& unitId, int x, int y) = 0;
    virtual void showAd(const std::string& unitId) = 0;
    virtual void hideAd(const std::string& unitId) = 0;
    virtual int getSizeInPixels(int sizeCode) const = 0;
};

}  // namespace veltro::plugin::ads
