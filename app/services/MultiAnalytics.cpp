/*
 * Fans each tracking call out to the services in list_, passing the arguments through unchanged
 * and returning once the last one has been called. addAnalytics fills the list and takes
 * ownership; the track methods only walk it, so with an empty list they do nothing.
 */
#include "app/services/MultiAnalytics.h"

namespace lanterra {

void MultiAnalytics::addAnalytics(std::unique_ptr<AnalyticsInterface> analytics) {
    // Null is dropped here, so the track methods can dereference each entry without a check.
    // Duplicates are not looked for: two services of one type both receive each call.
    if (analytics) {
        list_.push_back(std::move(analytics));
    }
}

void MultiAnalytics::trackScreen(const std::string& name) const {
    for (const auto& analytics : list_) {
        analytics->trackScreen(name);
    }
}

void MultiAnalytics::trackEvent(const std::string& category, const std::string& action,
                                const std::string& label, float value) const {
    for (const auto& analytics : list_) {
        analytics->trackEvent(category, action, label, value);
    }
}

void MultiAnalytics::trackEcommerce(const std::string& id, const std::string& name,
                                    const std::string& category, float price, bool success) const {
    for (const auto& analytics : list_) {
        analytics->trackEcommerce(id, name, category, price, success);
    }
}

void MultiAnalytics::trackGameStart(const std::string& mode, const std::string& difficulty) const {
    for (const auto& analytics : list_) {
        analytics->trackGameStart(mode, difficulty);
    }
}

void MultiAnalytics::trackGameEnd(const std::string& mode, const std::string& difficulty,
                                  int ranking) const {
    for (const auto& analytics : list_) {
        analytics->trackGameEnd(mode, difficulty, ranking);
    }
}

}  // namespace lanterra
