/*
 * Creates the one shared agent on the first getInstance call; exitApplication acts on both
 * platform and director.
 */
#include "app/services/PlatformAgent.h"

#include "platform/core/scene/Director.h"

namespace lanterra {

PlatformAgent& PlatformAgent::getInstance() {
    static PlatformAgent agent;
    return agent;
}

void PlatformAgent::exitApplication() const {
    protocol_.finishActivity();
    stage::Director::getInstance().end();
}

}  // namespace lanterra
