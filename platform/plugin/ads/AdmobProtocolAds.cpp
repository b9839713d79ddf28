/*
 * Shows at most one full-screen card at a time, and banners beside it, all as children of the
 * overlay's root. A frame callback on the director's scheduler re-attaches the layer after a scene
 * change, wakes it and advances a running video. present puts a card up and sets its state;
 * closeCard clears that state and posts the result through the courier. Banners are kept by unit
 * id and own a strip only while shown.
 */
#include "platform/plugin/ads/AdmobProtocolAds.h"

#include <cmath>

#include "platform/core/base/Log.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scheduler.h"
#include "platform/plugin/DisplayMetrics.h"
#include "platform/plugin/ads/AdStyle.h"
#include "platform/plugin/ads/InterstitialCard.h"
#include "platform/plugin/ads/RewardedVideoCard.h"

namespace veltro::plugin::ads {

namespace {

constexpr const char* Tag = "ads";

// Rounds to the nearest pixel: 33 dp at a scale of 1.5 is 49.5 and becomes 50.
int dpToPixels(float dp) {
    return static_cast<int>(std::lround(dp * DisplayMetrics::getDipScale()));
}

stage::Scheduler& scheduler() {
    return *stage::Director::getInstance().getScheduler();
}

}  // namespace

// The scheduler hands over a frame time already multiplied by its time scale, and the division
// takes that out again: at scale 2 a frame of 0.02 seconds arrives as 0.04 and counts as 0.02.
AdmobProtocolAds::AdmobProtocolAds() {
    // Not a node's timer: the layer moves between scenes and must keep ticking.
    // The countdown of a video counts the player's seconds, whatever pace the
    // table's animations keep.
    scheduler().scheduleUpdate(this, 0, false,
                               [this](float dt) { tick(dt / scheduler().getTimeScale()); });
}

AdmobProtocolAds::~AdmobProtocolAds() {
    // The callback captures this, so it must leave the scheduler before the object goes. A card
    // still up is removed without closeCard, and no result is posted for it.
    scheduler().unscheduleUpdate(this);
    courier_.setListener(nullptr);
    if (card_) {
        card_->removeFromParent();
    }
}

void AdmobProtocolAds::initialize(const std::string& applicationId) {
    stage::Log::printf(stage::LogLevel::Info, Tag, "local ads for application %s",
                       applicationId.c_str());
}

void AdmobProtocolAds::setResultListener(ResultListener listener) {
    courier_.setListener(std::move(listener));
}

void AdmobProtocolAds::post(AdsResultCode code, const char* message) {
    courier_.post(static_cast<int>(code), message);
}

void AdmobProtocolAds::loadInterstitialAd(const std::string& unitId) {
    stage::Log::printf(stage::LogLevel::Debug, Tag, "interstitial %s ready", unitId.c_str());
    // One flag stands for all unit ids, so two loads in a row still give one showing.
    interstitialReady_ = true;
}

void AdmobProtocolAds::loadRewardedAd(const std::string& unitId) {
    stage::Log::printf(stage::LogLevel::Debug, Tag, "rewarded video %s ready", unitId.c_str());
    rewardedReady_ = true;
}

void AdmobProtocolAds::showInterstitialAd() {
    // The flag is spent only when the card went up; after a refused show the ad stays ready.
    if (present(Showing::Interstitial)) {
        interstitialReady_ = false;
    }
}

void AdmobProtocolAds::showRewardedAd() {
    if (present(Showing::Video)) {
        rewardedReady_ = false;
    }
}

bool AdmobProtocolAds::present(Showing kind) {
    const bool interstitial = kind == Showing::Interstitial;
    const bool ready = interstitial ? interstitialReady_ : rewardedReady_;
    // An ad that cannot be shown still closes, so whoever waits for it goes on.
    if (!ready || showing_ != Showing::Nothing || !overlay_.attach()) {
        post(interstitial ? AdsResultCode::InterstitialClosed : AdsResultCode::RewardedVideoClosed,
             "not shown");
        return false;
    }
    AdCard* card = interstitial ? static_cast<AdCard*>(InterstitialCard::create())
                                : RewardedVideoCard::create();
    card_ = card;
    showing_ = kind;
    elapsed_ = 0.0f;
    rewarded_ = false;
    // The button and the Back key reach closeCard this way, where a finished video ends too, so
    // the closing result is posted in one place.
    card->setCloseCallback([this]() { closeCard(); });
    overlay_.getRoot()->addChild(card);
    return true;
}

void AdmobProtocolAds::tick(float dt) {
    // A hidden placement still counts here and keeps the layer attached.
    if (showing_ == Showing::Nothing && placements_.empty()) {
        return;
    }
    overlay_.attach();
    overlay_.keepAwake();
    if (showing_ == Showing::Video) {
        advanceVideo(dt);
    }
}

void AdmobProtocolAds::advanceVideo(float dt) {
    // Not reset when the reward lands, so both limits count from the start: reward at 5 seconds,
    // card gone at 6.
    elapsed_ += dt;
    auto* video = static_cast<RewardedVideoCard*>(card_.get());
    if (!rewarded_) {
        // Passes the share done and the seconds left: 2 seconds in, that is 0.4 and 3. On the last
        // call the share can exceed 1 and the rest fall below 0.
        video->setProgress(elapsed_ / style::VideoSeconds, style::VideoSeconds - elapsed_);
        if (elapsed_ >= style::VideoSeconds) {
            rewarded_ = true;
            post(AdsResultCode::RewardEarned, "reward earned");
            video->showRewarded();
        }
    } else if (elapsed_ >= style::VideoSeconds + style::RewardedHoldSeconds) {
        closeCard();
    }
}

void AdmobProtocolAds::closeCard() {
    if (showing_ == Showing::Nothing) {
        return;
    }
    const bool video = showing_ == Showing::Video;
    // Cleared first, so a second close returns at the check above instead of using an empty card_.
    // rewarded_ keeps its value until the next present, because the message below reads it.
    showing_ = Showing::Nothing;
    card_->removeFromParent();
    card_.reset();
    post(video ? AdsResultCode::RewardedVideoClosed : AdsResultCode::InterstitialClosed,
         video && !rewarded_ ? "closed early" : "closed");
}

// ---- banners ---------------------------------------------------------------

void AdmobProtocolAds::createBannerAd(const std::string& unitId, int width, int height) {
    createPlacement(unitId, width, height, false);
}

void AdmobProtocolAds::createNativeExpressAd(const std::string& unitId, int widthDp, int heightDp) {
    createPlacement(unitId, widthDp, heightDp, true);
}

void AdmobProtocolAds::createPlacement(const std::string& unitId, int width, int height,
                                       bool native) {
    Placement& placement = placements_[unitId];
    // Creating an id again reuses its entry. The old strip must go, since showAd sizes a strip
    // only when it makes one; the position set by an earlier moveAd stays.
    hidePlacement(placement);
    placement.widthPx = getSizeInPixels(width);
    placement.heightPx = getSizeInPixels(height);
    placement.native = native;
}

// The two named codes are tested first; any other positive code is a length in dp, and the rest
// give 0. At a scale of 2, 320 becomes 640 pixels.
int AdmobProtocolAds::getSizeInPixels(int sizeCode) const {
    if (sizeCode == FullWidthSize) {
        // The width the game is drawn in, without the bars of a window of another shape.
        return static_cast<int>(stage::Director::getInstance().getView().getViewport().size.width);
    }
    if (sizeCode == BannerHeightSize) {
        return dpToPixels(style::BannerHeightDp);
    }
    return sizeCode > 0 ? dpToPixels(static_cast<float>(sizeCode)) : 0;
}

void AdmobProtocolAds::hideNativeExpressAd() {
    for (auto& [unitId, placement] : placements_) {
        if (placement.native) {
            // The entry itself stays, so showAd can bring the ad back.
            hidePlacement(placement);
        }
    }
}

void AdmobProtocolAds::moveAd(const std::string& unitId, int position) {
    auto found = placements_.find(unitId);
    if (found == placements_.end()) {
        return;
    }
    if (position != TopCenterPosition && position != BottomCenterPosition) {
        stage::Log::printf(stage::LogLevel::Warning, Tag, "unknown ad position %d", position);
        return;
    }
    found->second.position = position;
    // Makes layOut use the named position again after a move to pixels.
    found->second.atPixels = false;
    layOut(found->second);
}

void AdmobProtocolAds::moveAd(const std::string& unitId, int x, int y) {
    auto found = placements_.find(unitId);
    if (found == placements_.end()) {
        return;
    }
    found->second.atPixels = true;
    found->second.xPx = x;
    found->second.yPx = y;
    layOut(found->second);
}

void AdmobProtocolAds::showAd(const std::string& unitId) {
    auto found = placements_.find(unitId);
    if (found == placements_.end()) {
        return;
    }
    // Shown before any scene runs, the banner appears with the first one.
    overlay_.attach();
    Placement& placement = found->second;
    if (!placement.strip) {
        // Placements are stored in pixels but nodes are sized in points: 640 pixels at 2 per point
        // make a strip 320 wide.
        const float perPoint = DisplayMetrics::getPixelsPerPoint();
        placement.strip =
            BannerStrip::create({placement.widthPx / perPoint, placement.heightPx / perPoint});
        overlay_.getRoot()->addChild(placement.strip.get());
    }
    layOut(placement);
}

void AdmobProtocolAds::hideAd(const std::string& unitId) {
    auto found = placements_.find(unitId);
    if (found != placements_.end()) {
        hidePlacement(found->second);
    }
}

void AdmobProtocolAds::hidePlacement(Placement& placement) {
    if (placement.strip) {
        placement.strip->removeFromParent();
        placement.strip.reset();
    }
}

void AdmobProtocolAds::layOut(Placement& placement) const {
    // A move made while the ad is hidden is only stored; showAd applies it later.
    if (!placement.strip) {
        return;
    }
    const float perPoint = DisplayMetrics::getPixelsPerPoint();
    const stage::Size window = stage::Director::getInstance().getWinSize();
    const stage::Size size = placement.strip->getContentSize();
    if (placement.atPixels) {
        // yPx counts down from the window's top, while a node's y counts up to its lower edge, so
        // the strip's height is taken off too. In a window 360 high, at 2 pixels per point, yPx 40
        // and a strip 50 high give 360 - 20 - 50 = 290.
        placement.strip->setPosition(placement.xPx / perPoint,
                                     window.height - placement.yPx / perPoint - size.height);
        return;
    }
    const float y = placement.position == TopCenterPosition ? window.height - size.height : 0.0f;
    placement.strip->setPosition((window.width - size.width) / 2, y);
}

}  // namespace veltro::plugin::ads
