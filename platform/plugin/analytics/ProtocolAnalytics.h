/*
 * Pure interface between the application and an analytics back end: callers can work through this
 * type alone, and a concrete plug-in has to implement all five calls.
 */
#pragma once
// What an analytics plug-in offers the application.
#include <string>

namespace veltro::plugin::analytics {

class ProtocolAnalytics {
public:
    // Virtual so that a plug-in deleted through this type runs its own destructor.
    virtual ~ProtocolAnalytics() = default;

    virtual void configureTracker(const std::string& propertyId) = 0;
    virtual void setLogLevel(int level) = 0;
    virtual void enableTracker(const std::string& propertyId) = 0;
    virtual void trackScreen(const std::string& name) = 0;
    virtual void trackEvent(const std::string& category, const std::string& action,
                            const std::string& label, float value) = 0;
};

}  // namespace veltro::plugin::analytics
