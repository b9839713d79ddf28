/*
 * Keeps one owning static pointer per service and creates most of them on demand, so deregistering
 * ads, analytics, audio or config only lasts until the next getter call. A pointer lent by a
 * getter dangles once its slot is replaced or reset.
 */
#include "app/services/ServiceLocator.h"

#include "app/services/AdsBuilder.h"
#include "app/services/AudioFactory.h"
#include "app/services/ConfigFactory.h"
#include "app/services/NullAudio.h"
#include "platform/core/base/Log.h"

namespace lanterra {

// Empty unique_ptrs are constant-initialized, so the slots are already null when static
// initializers elsewhere run.
std::unique_ptr<AdsInterface> ServiceLocator::s_ads_;
std::unique_ptr<MultiAnalytics> ServiceLocator::s_analytics_;
std::unique_ptr<AudioInterface> ServiceLocator::s_audio_;
std::unique_ptr<ConfigInterface> ServiceLocator::s_config_;
std::unique_ptr<MessageInterface> ServiceLocator::s_message_;

AdsInterface* ServiceLocator::getAds() {
    if (!s_ads_) {
        s_ads_ = AdsBuilder(0).build();
    }
    return s_ads_.get();
}

void ServiceLocator::registerAds(std::unique_ptr<AdsInterface> ads) {
    s_ads_ = std::move(ads);
}

void ServiceLocator::deregisterAds() {
    s_ads_.reset();
}

AnalyticsInterface* ServiceLocator::getAnalytics() {
    if (!s_analytics_) {
        s_analytics_ = std::make_unique<MultiAnalytics>();
    }
    return s_analytics_.get();
}

void ServiceLocator::registerAnalytics(std::unique_ptr<AnalyticsInterface> analytics) {
    // Called for its side effect: s_analytics_ must exist before the next line dereferences it.
    getAnalytics();
    s_analytics_->addAnalytics(std::move(analytics));
}

void ServiceLocator::deregisterAnalytics() {
    // Drops the forwarding list with all services in it; a single one cannot be removed.
    s_analytics_.reset();
}

AudioInterface* ServiceLocator::getAudio() {
    if (!s_audio_) {
        s_audio_ = AudioFactory::create(0);
    }
    // Still empty only when the factory returned null. The NullAudio stays in the slot, so later
    // calls do not assert again.
    if (!s_audio_) {
        STAGE_ASSERT_FAIL();
        s_audio_ = std::make_unique<NullAudio>();
    }
    return s_audio_.get();
}

void ServiceLocator::registerAudio(std::unique_ptr<AudioInterface> audio) {
    s_audio_ = std::move(audio);
}

void ServiceLocator::deregisterAudio() {
    s_audio_.reset();
}

ConfigInterface* ServiceLocator::getConfig() {
    if (!s_config_) {
        s_config_ = ConfigFactory::create(0);
    }
    return s_config_.get();
}

void ServiceLocator::registerConfig(std::unique_ptr<ConfigInterface> config) {
    s_config_ = std::move(config);
}

void ServiceLocator::deregisterConfig() {
    s_config_.reset();
}

MessageInterface* ServiceLocator::getMessage() {
    return s_message_.get();
}

void ServiceLocator::registerMessage(std::unique_ptr<MessageInterface> message) {
    s_message_ = std::move(message);
}

void ServiceLocator::deregisterMessage() {
    s_message_.reset();
}

}  // namespace lanterra
