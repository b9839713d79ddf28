/*
 * Implements the analytics interface with empty bodies, so a caller holding an AnalyticsInterface
 * can make its tracking calls without testing whether a service is there; the parameters are
 * unnamed since nothing reads them.
 */
#pragma once
// Analytics that track nothing.
#include "app/services/AnalyticsInterface.h"

namespace lanterra {

class NullAnalytics : public AnalyticsInterface {
public:
    void trackScreen(const std::string&) const override {}
    void trackEvent(const std::string&, const std::string&, const std::string&,
                    float) const override {}
    void trackEcommerce(const std::string&, const std::string&, const std::string&, float,
                        bool) const override {}
    void trackGameStart(const std::string&, const std::string&) const override {}
    void trackGameEnd(const std::string&, const std::string&, int) const override {}
};

}  // namespace lanterra
