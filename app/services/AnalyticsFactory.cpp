/*
 * Picks the analytics service and never returns null: type 1, for instance, gets a NullAnalytics.
 */
#include "app/services/AnalyticsFactory.h"

#include "app/services/GoogleAnalytics.h"
#include "app/services/NullAnalytics.h"

#ifndef THIRTEEN_ANALYTICS_PROPERTY
// Fallback that lets the code compile when the build defines no property.
#define THIRTEEN_ANALYTICS_PROPERTY ""
#endif

namespace lanterra {

std::unique_ptr<AnalyticsInterface> AnalyticsFactory::create(int type) {
    if (type == 0) {
        return std::make_unique<GoogleAnalytics>(THIRTEEN_ANALYTICS_PROPERTY);
    }
    return std::make_unique<NullAnalytics>();
}

}  // namespace lanterra
