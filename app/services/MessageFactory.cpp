/*
 * Ignores the type and returns null, so callers must check before use.
 */
#include "app/services/MessageFactory.h"

namespace lanterra {

std::unique_ptr<MessageInterface> MessageFactory::create(int) {
    return nullptr;
}

}  // namespace lanterra
