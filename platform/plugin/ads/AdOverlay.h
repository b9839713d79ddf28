#pragma once
// The layer the desktop ads are drawn on. A platform's ad view floats above
// the game's view whatever scene runs; here the layer is a node kept on top
// of the running scene, above the dialogs, and moved to the next scene when
// the scene changes. A dialog that opens pauses everything under it, the
// layer too; the layer wakes up again at once, so an ad on screen always
// answers the player.
#include "platform/core/base/RefPtr.h"
#include "platform/core/scene/Node.h"

namespace veltro::plugin::ads {

class AdOverlay {
public:
    AdOverlay();
    ~AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    stage::Node* getRoot() const { return root_.get(); }
    // Puts the layer on the running scene if it is not there yet; false
    // while no scene runs.
    bool attach();
    // Resumes whatever of the layer something else paused.
    void keepAwake();

private:
    stage::RefPtr<stage::Node> root_;
};

}  // namespace veltro::plugin::ads
