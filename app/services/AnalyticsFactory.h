#pragma once
// Analytics services by type: 0 is the analytics plug-in with the build's
// property (GoogleAnalytics); any other type tracks nothing.
#include <memory>

#include "app/services/AnalyticsInterface.h"

namespace lanterra {

struct AnalyticsFactory {
    static std::unique_ptr<AnalyticsInterface> create(int type);
};

}  // namespace lanterra
