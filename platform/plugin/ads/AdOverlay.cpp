/*
 * Holds one root node and carries it from scene to scene. attach moves the node under the running
 * scene when it is elsewhere, and keepAwake resumes it and what hangs below it; both can be
 * repeated every frame.
 */
#include "platform/plugin/ads/AdOverlay.h"

#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"
#include "platform/plugin/ads/AdStyle.h"

namespace veltro::plugin::ads {

AdOverlay::AdOverlay() : root_(stage::Node::create()) {
    root_->setName("adOverlay");
}

AdOverlay::~AdOverlay() {
    root_->removeFromParentAndCleanup(false);
}

bool AdOverlay::attach() {
    stage::Scene* scene = stage::Director::getInstance().getRunningScene();
    if (scene == nullptr) {
        return false;
    }
    if (root_->getParent() != scene) {
        // Keep the layer's own timers: only the old scene is going away.
        root_->removeFromParentAndCleanup(false);
        scene->addChild(root_.get(), style::OverlayZOrder);
    }
    return true;
}

namespace {

void wake(stage::Node* node) {
    if (node->isPaused()) {
        node->resume();
    }
    // The children of a node that was awake are visited too, since a pause may have hit only them.
    for (stage::Node* child : node->getChildren()) {
        wake(child);
    }
}

}  // namespace

void AdOverlay::keepAwake() {
    wake(root_.get());
}

}  // namespace veltro::plugin::ads
