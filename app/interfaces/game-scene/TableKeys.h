#pragma once
// The table from the keyboard: Left and Right walk a focus along the hand,
// Up, Down and Space raise and lower the focused card, a rank's key (3-9, 0
// or T, J, Q, K, A, 2) raises the next card of that rank, Enter plays, P
// passes, S sorts, H asks for a hint and Y opens the deal's history. Keys
// reach the table only while no dialog is open over it; Escape stays with
// the scene's back key.
#include <optional>

#include "app/interfaces/game-scene/HandFocus.h"
#include "app/interfaces/game-scene/HintAdvisor.h"
#include "platform/core/base/RefPtr.h"
#include "platform/core/events/EventListenerKeyboard.h"
#include "platform/core/scene/Node.h"

namespace lanterra {

class GameScene;
class UserPlayer;

class TableKeys : public stage::Node {
public:
    static TableKeys* create(GameScene* scene);
    bool initWithScene(GameScene* scene);
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

    // Whether the table took the key.
    bool onKey(stage::KeyCode code);
    // Raises the hint's cards (or points at Pass) as soon as it is known.
    void hint();
    bool isHintPending() const { return hintPending_; }
    void onNewDeal() { focus_.clear(); }

    // The rank (0 = three .. 12 = two) a key types, if any.
    static std::optional<unsigned> rankOfKey(stage::KeyCode code);

private:
    bool onCardKey(UserPlayer& user, stage::KeyCode code);
    bool onButtonKey(UserPlayer& user, char key);
    void raise(UserPlayer& user, CardSprite* sprite, bool raised);
    void showHint(UserPlayer& user, const engine::tarn::Action& action);
    bool isDialogOpen() const;
    static bool isUsersMove(const UserPlayer& user);

    GameScene* scene_ = nullptr;
    HandFocus focus_;
    HintAdvisor advisor_;
    bool hintPending_ = false;
    stage::RefPtr<stage::EventListenerKeyboard> listener_;
};

}  // namespace lanterra
