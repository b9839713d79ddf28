#pragma once
// Settings services by type: 0 and 1 are defaults only (NullConfig); any
// other type gives none.
#include <memory>

#include "app/services/ConfigInterface.h"

namespace lanterra {

struct ConfigFactory {
    static std::unique_ptr<ConfigInterface> create(int type);
};

}  // namespace lanterra
