#pragma once
// Analytics that forward every call to each of a list of services, in the
// order they were added.
#include <memory>
#include <vector>

#include "app/services/AnalyticsInterface.h"

namespace lanterra {

class MultiAnalytics : public AnalyticsInterface {
public:
    void addAnalytics(std::unique_ptr<AnalyticsInterface> analytics);
    std::size_t size() const { return list_.size(); }

    void trackScreen(const std::string& name) const override;
    void trackEvent(const std::string& category, const std::string& action,
                    const std::string& label, float value) const override;
    void trackEcommerce(const std::string& id, const std::string& name, const std::string& category,
                        float price, bool success) const override;
    void trackGameStart(const std::string& mode, const std::string& difficulty) const override;
    void trackGameEnd(const std::string& mode, const std::string& difficulty,
                      int ranking) const override;

private:
    std::vector<std::unique_ptr<AnalyticsInterface>> list_;
};

}  // namespace lanterra
