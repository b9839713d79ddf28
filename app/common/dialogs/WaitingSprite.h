#pragma once
// The turning chip shown while an advertisement loads.
#include <string>

#include "platform/reader/ReaderCallbacks.h"
#include "platform/ui/Widget.h"

namespace stage {
class Sprite;
}

namespace lanterra {

class WaitingSprite : public stage::Widget, public stage::MemberVariableAssigner {
public:
    static constexpr const char* SceneFile = "common/WaitingSprite.json";
    static constexpr float TurnSeconds = 0.6f;

    static WaitingSprite* create();
    // Null when the scene file is unusable.
    static WaitingSprite* openNode();

    void onEnter() override;
    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    stage::Sprite* getWaitingRun() const { return waitingRun_; }

private:
    stage::Sprite* waitingRun_ = nullptr;
};

}  // namespace lanterra
