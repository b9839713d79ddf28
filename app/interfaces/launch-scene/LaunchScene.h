#pragma once
// The first scene: the felt and the game's logo while the home screen's
// world gets ready; it hands over to the home screen after two seconds.
#include <vector>

#include "gx/node/NodeFunctions.h"
#include "platform/core/scene/Node.h"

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

private:
    std::vector<gx::UniqueListener> listeners_;
};

}  // namespace lanterra
