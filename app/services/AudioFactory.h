#pragma once
// Audio services by type: 1 is the game's sound (CommonAudio); any other
// type gives none.
#include <memory>

#include "app/services/AudioInterface.h"

namespace lanterra {

struct AudioFactory {
    static std::unique_ptr<AudioInterface> create(int type);
};

}  // namespace lanterra
