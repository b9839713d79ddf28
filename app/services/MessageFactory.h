#pragma once
// Messaging services by type: there are none in any build.
#include <memory>

#include "app/services/MessageInterface.h"

namespace lanterra {

struct MessageFactory {
    static std::unique_ptr<MessageInterface> create(int type);
};

}  // namespace lanterra
