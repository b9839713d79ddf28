#pragma once
// The score mode's standings: the four players of the match, best first,
// re-sorted as points change, under a line naming the match goal.
#include <array>
#include <vector>

#include "engine/tarn/ControllerListener.h"
#include "platform/reader/ReaderCallbacks.h"
#include "platform/ui/Widget.h"

namespace lanterra {

class MultilingualLabel;
class RankingRow;

class RankingBoard : public stage::Widget,
                     public engine::tarn::ControllerListener,
                     public stage::MemberVariableAssigner,
                     public stage::NodeLoaderListener {
public:
    using Points = std::array<float, 4>;

    static RankingBoard* create();
    void onEnter() override;
    void onExit() override;

    virtual RankingRow* getRow(unsigned index) const;
    void registerEvents() override;
    void unregisterEvents() override;
    bool isRegistered() const override { return registered_; }
    virtual void updatePoints(const Points& totals, const Points& deal);

    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    void onNodeLoaded(stage::Node* node, stage::NodeLoader* loader) override;

    void updateGoalText();
    // The seats, best first; equal points keep the lower seat first.
    static std::array<unsigned, 4> sort(const Points& points);
    // "21", "31", "51", "81" or "N/A".
    static std::string getGoalText(int goalIndex);

    const std::vector<RankingRow*>& getRows() const { return rows_; }
    MultilingualLabel* getGoalLabel() const { return goalText_; }

private:
    template <class Listener>
    void handleEvents();

    RankingRow* row0_ = nullptr;
    RankingRow* row1_ = nullptr;
    RankingRow* row2_ = nullptr;
    RankingRow* row3_ = nullptr;
    MultilingualLabel* goalText_ = nullptr;
    std::vector<RankingRow*> rows_;
    bool registered_ = false;
};

}  // namespace lanterra
