#pragma once
// Says why a deal ended as it was dealt: a line on a dark plate over the
// middle of the table naming the instant win ("Instant win: a dragon"), while
// the seats lay the winning hand face up. It shows as such a deal ends and as
// one is resumed, and goes as the next deal is dealt.
#include "engine/tarn/ControllerListener.h"
#include "engine/tarn/State.h"
#include "platform/core/scene/Node.h"

namespace stage {
class Scale9Sprite;
}

namespace lanterra {

class MultilingualLabel;

class InstantWinNotice : public stage::Node, public engine::tarn::ControllerListener {
public:
    static constexpr const char* NodeName = "instantWinNotice";
    static constexpr const char* LabelName = "instantWinLabel";

    static InstantWinNotice* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The plate follows the text, which follows the interface language.
    void update(float seconds) override;

    void registerEvents() override;
    void unregisterEvents() override;
    bool isRegistered() const override { return registered_; }

    // Shows the deal's instant win; hidden for a deal without one or none.
    void showFor(const engine::tarn::State* state);
    MultilingualLabel* getLabel() const { return label_; }

private:
    void fitPlate();

    stage::Scale9Sprite* plate_ = nullptr;
    MultilingualLabel* label_ = nullptr;
    bool registered_ = false;
};

}  // namespace lanterra
