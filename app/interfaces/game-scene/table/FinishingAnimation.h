#pragma once
// The badge on a seat that shows the place it finished in: a medal picture,
// with a slowly turning light behind the first and second places.
#include "engine/tarn/Types.h"
#include "platform/core/scene/Node.h"
#include "platform/reader/ReaderCallbacks.h"

namespace stage {
class Sprite;
}

namespace lanterra {

class FinishingAnimation : public stage::Node,
                           public stage::MemberVariableAssigner,
                           public stage::NodeLoaderListener {
public:
    static constexpr const char* LightFrame = "rounding-effect.png";

    static FinishingAnimation* create();

    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    void onNodeLoaded(stage::Node* node, stage::NodeLoader* loader) override;

    void setRanking(engine::tarn::PlayerRanking ranking);
    // Visible from the next frame on.
    void showStatus(stage::Sprite* status);

    stage::Sprite* getStatusSprite() const { return sprStatus_; }
    stage::Sprite* getLight() const { return light_; }

private:
    stage::Sprite* sprStatus_ = nullptr;
    stage::Sprite* light_ = nullptr;
};

}  // namespace lanterra
