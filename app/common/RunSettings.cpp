/*
 * Holds the run's single RunSettings object, created on first use.
 */
#include "app/common/RunSettings.h"

namespace lanterra {

RunSettings& RunSettings::getInstance() {
    static RunSettings settings;
    return settings;
}

}  // namespace lanterra
