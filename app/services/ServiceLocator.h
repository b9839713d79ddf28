#pragma once
// The process-wide registry of the services, one slot each. Registering
// replaces and destroys the slot's previous service (analytics add to the
// list the slot forwards to); deregistering destroys it. The registry owns
// every service; getters lend a plain pointer. A getter of an empty slot
// fills it with the stand-in: no advertising, analytics that forward to
// nobody, settings of defaults only. Audio has no stand-in of its own at
// start-up (it must be registered before any scene runs); asked for too
// early it logs an assertion and answers with silence rather than null.
// The message slot stays null. Main thread only.
#include <memory>

#include "app/services/AdsInterface.h"
#include "app/services/AnalyticsInterface.h"
#include "app/services/AudioInterface.h"
#include "app/services/ConfigInterface.h"
#include "app/services/MessageInterface.h"
#include "app/services/MultiAnalytics.h"

namespace lanterra {

class ServiceLocator {
public:
    static AdsInterface* getAds();
    static void registerAds(std::unique_ptr<AdsInterface> ads);
    static void deregisterAds();

    static AnalyticsInterface* getAnalytics();
    static void registerAnalytics(std::unique_ptr<AnalyticsInterface> analytics);
    static void deregisterAnalytics();

    static AudioInterface* getAudio();
    static void registerAudio(std::unique_ptr<AudioInterface> audio);
    static void deregisterAudio();

    static ConfigInterface* getConfig();
    static void registerConfig(std::unique_ptr<ConfigInterface> config);
    static void deregisterConfig();

    static MessageInterface* getMessage();
    static void registerMessage(std::unique_ptr<MessageInterface> message);
    static void deregisterMessage();

private:
    static std::unique_ptr<AdsInterface> s_ads_;
    static std::unique_ptr<MultiAnalytics> s_analytics_;
    static std::unique_ptr<AudioInterface> s_audio_;
    static std::unique_ptr<ConfigInterface> s_config_;
    static std::unique_ptr<MessageInterface> s_message_;
};

}  // namespace lanterra
