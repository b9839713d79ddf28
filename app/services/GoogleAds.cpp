/*
 * Drives the ad plug-in: the constructor loads it, asks for the first full-screen ads, registers
 * the result listener and creates the banner. A show request is queued, or answered at once when
 * no ad is ready; onResult later empties the queue and loads the next ad. The queues double as
 * state, since a non-empty one means an ad of that kind is on screen. Without a plug-in, plugin_
 * is null: banner calls do nothing, and full-screen requests are still answered.
 */
#include "app/services/GoogleAds.h"

#include "app/services/UnitConversions.h"
#include "platform/core/base/Log.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scheduler.h"
#include "platform/plugin/PluginManager.h"
#include "platform/plugin/ads/ProtocolAds.h"

#ifndef THIRTEEN_ADS_APPLICATION_ID
#define THIRTEEN_ADS_APPLICATION_ID ""
#endif

namespace lanterra {

using veltro::plugin::PluginManager;
using veltro::plugin::ads::AdsResultCode;
namespace plugin_ads = veltro::plugin::ads;

namespace {

// The front id, moved to the back: successive loads go round the list.
std::string nextId(std::deque<std::string>& ids) {
    // Copied before pop_front destroys the original. From [a, b, c] this returns a and leaves [b,
    // c, a]; the list must not be empty, which both callers check.
    std::string id = ids.front();
    ids.pop_front();
    ids.push_back(id);
    return id;
}

}  // namespace

GoogleAds::GoogleAds(std::string bannerAdId, std::string nativeExpressAdId,
                     std::string nativeAdvancedAdId, std::deque<std::string> interstitialAdIds,
                     std::deque<std::string> rewardedVideoIds)
    : bannerAdId_(std::move(bannerAdId)),
      nativeExpressAdId_(std::move(nativeExpressAdId)),
      nativeAdvancedAdId_(std::move(nativeAdvancedAdId)),
      interstitialAdIds_(std::move(interstitialAdIds)),
      rewardedVideoIds_(std::move(rewardedVideoIds)),
      plugin_(PluginManager::getInstance().loadAdsPlugin(PluginManager::AdmobAdsType)),
      self_(std::make_shared<GoogleAds*>(this)) {
    if (plugin_ == nullptr) {
        return;
    }
    plugin_->initialize(THIRTEEN_ADS_APPLICATION_ID);
    loadInterstitialAd();
    loadRewardedVideo();
    // The listener holds a weak pointer, so a plug-in that outlives this service does not keep the
    // shared cell alive.
    std::weak_ptr<GoogleAds*> self = self_;
    plugin_->setResultListener([self](int code, const std::string&) {
        stage::Director::getInstance().getScheduler()->performFunctionInMainThread([self, code]() {
            // Two tests are needed: lock() fails once the cell is freed, and the pointer inside is
            // null while the destructor is still running.
            if (auto alive = self.lock(); alive && *alive) {
                (*alive)->onResult(code);
            }
        });
    });
    // Created and placed once here; showBannerAd and hideBannerAd then refer to it by its id.
    plugin_->createBannerAd(bannerAdId_, plugin_ads::FullWidthSize,
                            static_cast<int>(BannerHeightDp));
    plugin_->moveAd(bannerAdId_, plugin_ads::BottomCenterPosition);
}

GoogleAds::~GoogleAds() {
    // The listener stays with the plug-in (a newer service may share it);
    // results it still hands over find this service gone.
    *self_ = nullptr;
    // Unloads only what the constructor managed to load, keeping the two calls paired.
    if (plugin_) {
        PluginManager::getInstance().unloadAdsPlugin(PluginManager::AdmobAdsType);
    }
}

void GoogleAds::loadInterstitialAd() {
    if (plugin_ && !interstitialAdIds_.empty()) {
        plugin_->loadInterstitialAd(nextId(interstitialAdIds_));
    }
}

void GoogleAds::loadRewardedVideo() {
    if (plugin_ && !rewardedVideoIds_.empty()) {
        plugin_->loadRewardedAd(nextId(rewardedVideoIds_));
    }
}

void GoogleAds::showBannerAd() {
    if (plugin_) {
        plugin_->showAd(bannerAdId_);
    }
}

void GoogleAds::hideBannerAd() {
    if (plugin_) {
        plugin_->hideAd(bannerAdId_);
    }
}

void GoogleAds::showNativeExpressAd(float width, float height, float x, float y) {
    if (plugin_ == nullptr) {
        return;
    }
    // The size is passed in dp but the position below in pixels, so the two need different
    // conversions. The casts drop any fraction.
    plugin_->createNativeExpressAd(nativeExpressAdId_, static_cast<int>(convertPointToDp(width)),
                                   static_cast<int>(convertPointToDp(height)));
    plugin_->showAd(nativeExpressAdId_);
    plugin_->moveAd(nativeExpressAdId_, static_cast<int>(convertPointToPixel(x)),
                    static_cast<int>(convertPointToPixel(y)));
}

void GoogleAds::hideNativeExpressAd() {
    if (plugin_) {
        plugin_->hideNativeExpressAd();
    }
}

bool GoogleAds::hasInterstitialAd() const {
    return plugin_ && plugin_->hasInterstitialAd();
}

bool GoogleAds::hasRewardedVideo() const {
    return plugin_ && plugin_->hasRewardedAd();
}

void GoogleAds::showInterstitialAd(const std::function<void()>& done) {
    // Tested before asking for a ready ad: while one is on screen, a further request must join the
    // queue and not start a second show.
    if (!pendingInterstitials_.empty()) {
        pendingInterstitials_.push_back(done);
        return;
    }
    // With no ad ready the callback runs inside this call, before it returns, and a load is
    // started for a later request.
    if (!hasInterstitialAd()) {
        if (done) {
            done();
        }
        loadInterstitialAd();
        return;
    }
    // Queued before the ad is shown, so its result finds the callback waiting. An empty callback
    // is queued too, because the queue's being non-empty marks the ad as on screen.
    pendingInterstitials_.push_back(done);
    plugin_->showInterstitialAd();
}

void GoogleAds::showRewardedVideo(const std::function<void(bool)>& done) {
    if (!pendingRewardedVideos_.empty()) {
        pendingRewardedVideos_.push_back(done);
        return;
    }
    // No video ready means no reward, so the answer is false straight away.
    if (!hasRewardedVideo()) {
        if (done) {
            done(false);
        }
        loadRewardedVideo();
        return;
    }
    pendingRewardedVideos_.push_back(done);
    plugin_->showRewardedAd();
}

stage::Size GoogleAds::getBannerAdSize() {
    if (plugin_ == nullptr) {
        return {};
    }
    // The plug-in measures in pixels while the screens lay out in points, so both sides are
    // converted.
    return {convertPixelToPoint(
                static_cast<float>(plugin_->getSizeInPixels(plugin_ads::FullWidthSize))),
            convertPixelToPoint(
                static_cast<float>(plugin_->getSizeInPixels(plugin_ads::BannerHeightSize)))};
}

void GoogleAds::answerRewarded(bool rewarded) {
    // Requests made by these callbacks wait for an ad of their own.
    auto waiting = std::move(pendingRewardedVideos_);
    // A moved-from deque has an unspecified content; clearing makes it surely empty.
    pendingRewardedVideos_.clear();
    for (auto& done : waiting) {
        if (done) {
            done(rewarded);
        }
    }
}

void GoogleAds::onResult(int code) {
    switch (static_cast<AdsResultCode>(code)) {
        case AdsResultCode::InterstitialClosed: {
            // The queue is taken out before the callbacks run, as one of them may ask for another
            // ad and add to the queue, which would invalidate the loop's iterators.
            auto waiting = std::move(pendingInterstitials_);
            pendingInterstitials_.clear();
            for (auto& done : waiting) {
                if (done) {
                    done();
                }
            }
            loadInterstitialAd();
            break;
        }
        case AdsResultCode::RewardedVideoClosed:
            // With two requests waiting, an earned reward tells both true and empties the queue,
            // so the close after it has nobody left to answer; without a reward both hear false
            // here. This relies on the reward being reported before the close.
            answerRewarded(false);
            loadRewardedVideo();
            break;
        case AdsResultCode::RewardEarned:
            // Loads nothing yet: the next video is requested when this one closes.
            answerRewarded(true);
            break;
        default:
            break;
    }
}

}  // namespace lanterra
