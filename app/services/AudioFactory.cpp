/*
 * Makes the sound service; type 0 or 2, for instance, returns a null pointer.
 */
#include "app/services/AudioFactory.h"

#include "app/services/CommonAudio.h"

namespace lanterra {

std::unique_ptr<AudioInterface> AudioFactory::create(int type) {
    if (type == 1) {
        return std::make_unique<CommonAudio>();
    }
    return nullptr;
}

}  // namespace lanterra
