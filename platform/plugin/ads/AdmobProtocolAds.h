#pragma once
// The ad-network plug-in on the desktop: a local provider that needs no
// network and draws its ads itself, on a layer above the running scene.
// Ads "load" at once. An interstitial is a card that stays until closed; a
// rewarded video is a countdown card that pays out (RewardEarned) only when
// it has run its five seconds on the director's clock, and reports
// RewardedVideoClosed when it goes, early or not. Banners are strips in the
// area the game leaves for them. Results travel on the courier's thread.
#include <map>
#include <string>

#include "platform/core/base/RefPtr.h"
#include "platform/plugin/ads/AdOverlay.h"
#include "platform/plugin/ads/BannerStrip.h"
#include "platform/plugin/ads/ProtocolAds.h"
#include "platform/plugin/ads/ResultCourier.h"

namespace veltro::plugin::ads {

class AdCard;
class RewardedVideoCard;

class AdmobProtocolAds : public ProtocolAds {
public:
    AdmobProtocolAds();
    ~AdmobProtocolAds() override;

    void initialize(const std::string& applicationId) override;
    void setResultListener(ResultListener listener) override;

    void loadInterstitialAd(const std::string& unitId) override;
    bool hasInterstitialAd() const override { return interstitialReady_; }
    void showInterstitialAd() override;
    void loadRewardedAd(const std::string& unitId) override;
    bool hasRewardedAd() const override { return rewardedReady_; }
    void showRewardedAd() override;

    void createBannerAd(const std::string& unitId, int width, int height) override;
    void createNativeExpressAd(const std::string& unitId, int widthDp, int heightDp) override;
    void hideNativeExpressAd() override;
    void moveAd(const std::string& unitId, int position) override;
    void moveAd(const std::string& unitId, int x, int y) override;
    void showAd(const std::string& unitId) override;
    void hideAd(const std::string& unitId) override;
    int getSizeInPixels(int sizeCode) const override;

    // The card on screen, if any (tests and scripted runs look at it).
    AdCard* getCard() const { return card_.get(); }

private:
    enum class Showing { Nothing, Interstitial, Video };
    struct Placement {
        int widthPx = 0;
        int heightPx = 0;
        int position = BottomCenterPosition;
        bool atPixels = false;  // placed by moveAd(x, y)
        int xPx = 0;
        int yPx = 0;
        bool native = false;
        stage::RefPtr<BannerStrip> strip;
    };

    void createPlacement(const std::string& unitId, int width, int height, bool native);
    void layOut(Placement& placement) const;
    void hidePlacement(Placement& placement);
    bool present(Showing kind);
    void tick(float dt);
    void advanceVideo(float dt);
    void closeCard();
    void post(AdsResultCode code, const char* message);

    ResultCourier courier_;
    AdOverlay overlay_;
    bool interstitialReady_ = false;
    bool rewardedReady_ = false;
    std::map<std::string, Placement> placements_;
    stage::RefPtr<AdCard> card_;
    Showing showing_ = Showing::Nothing;
    float elapsed_ = 0.0f;
    bool rewarded_ = false;
};

}  // namespace veltro::plugin::ads
