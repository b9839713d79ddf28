#pragma once
// The analytics plug-in on the desktop: nothing leaves the machine; every
// call is written to the log under the tag "analytics", at debug level, so
// a developer can follow what a phone would have sent.
#include "platform/plugin/analytics/ProtocolAnalytics.h"

namespace veltro::plugin::analytics {

class GoogleProtocolAnalytics : public ProtocolAnalytics {
public:
    static constexpr const char* LogTag = "analytics";

    void configureTracker(const std::string& propertyId) override;
    void setLogLevel(int level) override;
    void enableTracker(const std::string& propertyId) override;
    void trackScreen(const std::string& name) override;
    void trackEvent(const std::string& category, const std::string& action,
                    const std::string& label, float value) override;
};

}  // namespace veltro::plugin::analytics
