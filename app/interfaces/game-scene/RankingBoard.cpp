/*
 * Orders the rows by score and slides each one to its place. Between onEnter and onExit the board
 * listens for snapshots and point changes; both lead to updatePoints, which adds the deal's points
 * to the match totals, sorts the seats and moves the rows. The rows come from the loaded layout
 * and are gathered in onNodeLoaded. The board sets only rank and position, while the numbers in a
 * row are the row's own work.
 */
#include "app/interfaces/game-scene/RankingBoard.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/components/DataKey.h"
#include "app/interfaces/game-scene/RankingRow.h"
#include "app/interfaces/game-scene/TableConstants.h"
#include "app/interfaces/game-scene/TableController.h"
#include "app/widgets/MultilingualLabel.h"
#include "app/widgets/SceneBinding.h"
#include "engine/tarn/StateEvents.h"
#include "gx/data/Data.h"
#include "platform/core/actions/ActionFloat.h"
#include "platform/core/base/Create.h"

namespace lanterra {

using namespace engine::tarn;

RankingBoard* RankingBoard::create() {
    auto* board = stage::makeAutoreleased<RankingBoard>();
    board->init();
    return board;
}

bool RankingBoard::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                             stage::Node* node) {
    return binding::assignMember(
        name, node,
        {LANTERRA_MEMBER(row0_), LANTERRA_MEMBER(row1_), LANTERRA_MEMBER(row2_),
         LANTERRA_MEMBER(row3_), LANTERRA_MEMBER(goalText_)});
}

void RankingBoard::onNodeLoaded(stage::Node*, stage::NodeLoader*) {
    // A row the layout did not bind stays null in this list, so users of rows_ must check, as
    // updatePoints does.
    rows_ = {row0_, row1_, row2_, row3_};
    updateGoalText();
}

std::string RankingBoard::getGoalText(int goalIndex) {
    // The range is checked before indexing, since the index is read from stored data.
    if (goalIndex < 0 || goalIndex >= static_cast<int>(table::GoalScores.size()))
        return "N/A";
    return std::to_string(table::GoalScores[goalIndex]);
}

void RankingBoard::updateGoalText() {
    if (goalText_ != nullptr)
        goalText_->setKey("ranking_board_goal",
                          {getGoalText(gx::get<Data<DataKey::ScoreGoalIndex>>())});
}

void RankingBoard::onEnter() {
    Widget::onEnter();
    registerEvents();
}

void RankingBoard::onExit() {
    Widget::onExit();
    unregisterEvents();
}

// Throws std::out_of_range for an index past the rows, and so for any index before the layout has
// loaded.
RankingRow* RankingBoard::getRow(unsigned index) const {
    return rows_.at(index);
}

// The two events hand their listeners different arguments, so the branch is chosen at compile time
// and only the matching lambda is built for each.
template <class Listener>
void RankingBoard::handleEvents() {
    // The listeners below capture this lambda by value because they outlive the call that creates
    // it.
    auto showState = [this](const State& state) {
        Points deal{};
        for (unsigned seat = 0; seat < kPlayerCount; ++seat)
            deal[seat] = state.getPoints(seat);
        updatePoints(getMatchTotals(), deal);
    };
    if constexpr (Listener::kId == kPointsChangedEvent) {
        getListenerList().addListener<Listener>(
            [showState](unsigned, float, float, const State& state) { showState(state); }, 0);
    } else {
        // A finished deal is already in the match totals: counting its
        // points again could put the rows in the wrong order.
        getListenerList().addListener<Listener>(
            [this, showState](const State& state) {
                if (state.isOver()) {
                    updatePoints(getMatchTotals(), {});
                } else {
                    showState(state);
                }
            },
            0);
    }
}

void RankingBoard::registerEvents() {
    registered_ = true;
    handleEvents<StateSnapshotListener>();
    handleEvents<PointsChangedListener>();
}

void RankingBoard::unregisterEvents() {
    getListenerList().clear();
    registered_ = false;
}

// Returns seat numbers, not scores: points of 5, 9, 5, 2 give the order 1, 0, 2, 3. The stable
// sort is what keeps seat 0 ahead of seat 2 on equal points.
std::array<unsigned, 4> RankingBoard::sort(const Points& points) {
    std::array<unsigned, 4> order{};
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&points](unsigned a, unsigned b) { return points[a] > points[b]; });
    return order;
}

void RankingBoard::updatePoints(const Points& totals, const Points& deal) {
    Points points{};
    // Fractions of the deal's points are cut toward zero before ranking, so 2.5 counts as 2 and
    // -0.5 as 0, and half a point alone does not move a row.
    for (unsigned seat = 0; seat < points.size(); ++seat)
        points[seat] = totals[seat] + std::trunc(deal[seat]);
    const auto order = sort(points);
    for (RankingRow* row : rows_) {
        if (row == nullptr)
            continue;
        // A row's rank is the position of its seat in the order. A row whose index is not a seat
        // is not found and gets rank 0.
        const auto place = std::find(order.begin(), order.end(), row->getPlayerIndex());
        const unsigned rank = place == order.end() ? 0 : place - order.begin();
        row->setRankPosition(rank);
        const float from = row->getPositionY();
        // Rank 0 sits at y 0 and each later rank one row height lower, hence the minus sign.
        const float to = -table::RankingRowHeight * rank;
        // A slide still running is stopped where it is, and the new one starts from there; two at
        // once would both set the position.
        row->stopAllActions();
        // Dividing the distance by the speed makes a row that drops three places take three times
        // as long as one that drops one.
        row->runAction(stage::ActionFloat::create(std::abs(to - from) / table::RankingRowSpeed,
                                                  from, to,
                                                  [row](float y) { row->setPositionY(y); }));
    }
}

}  // namespace lanterra
