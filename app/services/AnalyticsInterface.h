#pragma once
// The analytics service: screens seen and events with a category, an
// action, a label and a value. It never reports failures.
#include <string>

namespace lanterra {

class AnalyticsInterface {
public:
    virtual ~AnalyticsInterface() = default;
    virtual void trackScreen(const std::string& name) const = 0;
    virtual void trackEvent(const std::string& category, const std::string& action,
                            const std::string& label, float value) const = 0;
    virtual void trackEcommerce(const std::string& id, const std::string& name,
                                const std::string& category, float price, bool success) const = 0;
    virtual void trackGameStart(const std::string& mode, const std::string& difficulty) const = 0;
    virtual void trackGameEnd(const std::string& mode, const std::string& difficulty,
                              int ranking) const = 0;
};

}  // namespace lanterra
