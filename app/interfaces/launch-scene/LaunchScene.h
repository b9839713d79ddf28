#pragma once
// The first scene: the felt and the game's logo while the home screen's
// world gets ready; it hands over to the home screen after two seconds.
// It asks the configuration service as it starts (when one is configured),
// so that a quick answer is dealt with before the home screen: a notice, a
// shut-down, an update offer, and the campaign pictures to fetch.
#include <vector>

#include "gx/node/NodeFunctions.h"
#include "platform/core/scene/Node.h"

namespace gx::dialog {
class Dialog;
}

namespace lanterra {

class LaunchScene : public stage::Node {
public:
    static constexpr float HandOverDelay = 2.0f;

    // Runs a new scene holding the launch scene as the first scene.
    static void openScene();
    static LaunchScene* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The answer of the configuration service has arrived.
    void onConfigDone();
    // A notice on screen holds the home screen back until it is answered.
    bool isHoldingHandOver() const { return notice_ != nullptr; }

private:
    void handOver();
    void showNotice(gx::dialog::Dialog* notice);

    std::vector<gx::UniqueListener> listeners_;
    gx::dialog::Dialog* notice_ = nullptr;
    bool handOverDue_ = false;
};

}  // namespace lanterra
