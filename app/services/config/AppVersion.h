#pragma once
// What the configuration service says about versions and campaigns.
#include <map>
#include <string>

#include "app/services/config/AppEvent.h"

namespace lanterra {

struct AppVersion {
    std::string versionCode;
    bool mustUpdate = false;
    std::string updateUrl;
    std::map<int, AppEvent> events;
    std::map<int, AppEvent> promotes;
};

}  // namespace lanterra
