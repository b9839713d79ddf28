#pragma once
// One line of the ranking board: a player's name, running total and the
// points of the deal in progress. The board places it; the row follows the
// points of its own seat.
#include <string>

#include "app/interfaces/game-scene/nodes/PlayerProtocol.h"
#include "engine/core/PlayerIndexProtocol.h"
#include "engine/tarn/ControllerListener.h"
#include "engine/tarn/State.h"
#include "platform/core/scene/Node.h"
#include "platform/reader/ReaderCallbacks.h"

namespace stage {
class Scale9Sprite;
class Text;
}  // namespace stage

namespace lanterra {

class MultilingualLabel;

class RankingRow : public stage::Node,
                   public engine::tarn::ControllerListener,
                   public PlayerProtocol,
                   public engine::core::PlayerIndexProtocol,
                   public stage::MemberVariableAssigner,
                   public stage::NodeLoaderListener {
public:
    static RankingRow* create();
    bool init() override;
    void onExit() override;

    void setProfile(const PlayerProfile& profile) override;
    virtual void resetPoints();
    virtual void flushPoints();
    void setPlayerIndex(unsigned index) override;
    void registerEvents() override;
    void unregisterEvents() override;
    bool isRegistered() const override { return registered_; }

    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    void onNodeLoaded(stage::Node* node, stage::NodeLoader* loader) override;

    void updatePoints(float total, float deal, bool highlight);
    static void highlight(stage::Text* label);
    // "+2", "-1", "±0.5": the deal's points as the row shows them.
    static std::string formatChange(float deal);

    unsigned getRankPosition() const { return rankPosition_; }
    void setRankPosition(unsigned position) { rankPosition_ = position; }
    MultilingualLabel* getNameLabel() const { return nameLabel_; }
    stage::Text* getTotalPointsLabel() const { return totalPointsLabel_; }
    stage::Text* getChangedPointsLabel() const { return changedPointsLabel_; }

private:
    template <class Listener>
    void handleEvents();
    float matchTotal() const;

    MultilingualLabel* nameLabel_ = nullptr;
    stage::Text* totalPointsLabel_ = nullptr;
    stage::Text* changedPointsLabel_ = nullptr;
    stage::Scale9Sprite* backgroundSprite_ = nullptr;
    bool registered_ = false;
    unsigned rankPosition_ = 0;
};

}  // namespace lanterra
