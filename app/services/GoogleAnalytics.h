#pragma once
// Analytics through the analytics plug-in: screen views and events go to
// the tracker of the build's property; the start and end of a game are
// events of their own.
#include <string>

#include "app/services/AnalyticsInterface.h"

namespace veltro::plugin::analytics {
class ProtocolAnalytics;
}

namespace lanterra {

class GoogleAnalytics : public AnalyticsInterface {
public:
    explicit GoogleAnalytics(std::string propertyId);
    ~GoogleAnalytics() override;
    GoogleAnalytics(const GoogleAnalytics&) = delete;
    GoogleAnalytics& operator=(const GoogleAnalytics&) = delete;

    void trackScreen(const std::string& name) const override;
    void trackEvent(const std::string& category, const std::string& action,
                    const std::string& label, float value) const override;
    void trackEcommerce(const std::string&, const std::string&, const std::string&, float,
                        bool) const override {}
    void trackGameStart(const std::string& mode, const std::string& difficulty) const override;
    void trackGameEnd(const std::string& mode, const std::string& difficulty,
                      int ranking) const override;

private:
    std::string propertyId_;
    veltro::plugin::analytics::ProtocolAnalytics* plugin_;
};

}  // namespace lanterra
