#pragma once
// Plays the user's seat with a computer search of a chosen strength, through
// the seat's own controls: on the user's turn it searches in the background,
// taps the chosen cards and then presses play or pass; it declines the
// offer to take the lead and presses the continue button after a deal. So
// a whole match can run unattended, for tests, benchmarks and watching.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/GenericAi.h"
#include "engine/tarn/State.h"
#include "platform/core/scene/Node.h"

namespace lanterra {

class GameScene;
class UserPlayer;

class Autoplayer : public stage::Node {
public:
    static Autoplayer* create(GameScene* scene, int level);
    bool initWithScene(GameScene* scene, int level);
    void update(float seconds) override;

    int getLevel() const { return level_; }

private:
    void startSearch(UserPlayer* user);
    void tapCards(UserPlayer* user, const engine::tarn::Action& action);
    void pressButton(UserPlayer* user);
    // The search's move when the seat's own check takes it, else the first
    // move it takes (a pass when nothing else is allowed).
    engine::tarn::Action chooseAllowed(UserPlayer* user,
                                       const engine::tarn::Action& searched) const;

    GameScene* scene_ = nullptr;
    int level_ = 1;
    std::unique_ptr<engine::core::GenericAi<engine::tarn::State>> search_;
    std::optional<engine::tarn::Action> tapped_;
    bool actedThisTurn_ = false;
    // What the table looked like when the user last acted: a turn that
    // comes straight back (everyone passed) is a new turn all the same.
    std::uint64_t actedOn_ = 0;
};

}  // namespace lanterra
