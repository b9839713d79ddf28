/*
 * Makes a new NullConfig for either known type and a null pointer for, say, 2.
 */
#include "app/services/ConfigFactory.h"

#include "app/services/NullConfig.h"

namespace lanterra {

std::unique_ptr<ConfigInterface> ConfigFactory::create(int type) {
    if (type == 0 || type == 1) {
        return std::make_unique<NullConfig>();
    }
    return nullptr;
}

}  // namespace lanterra
