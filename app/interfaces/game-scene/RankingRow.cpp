/*
 * Keeps one player's line of the standings up to date. Once registered, the row answers a points
 * change for its own seat and each snapshot, and both go through updatePoints, which fills the
 * labels and may pulse them. The row does not register itself on entering the scene, so its owner
 * has to call registerEvents, while onExit unregisters. Labels are bound from the layout and may
 * be null, which the code that writes to them checks.
 */
#include "app/interfaces/game-scene/RankingRow.h"

#include <sstream>

#include "app/interfaces/game-scene/TableConstants.h"
#include "app/interfaces/game-scene/TableController.h"
#include "app/widgets/MultilingualLabel.h"
#include "app/widgets/SceneBinding.h"
#include "engine/tarn/StateEvents.h"
#include "gx/action/Sequence.h"
#include "platform/core/actions/ActionEase.h"
#include "platform/core/actions/ScaleTo.h"
#include "platform/core/base/Create.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/ui/Text.h"

namespace lanterra {

using namespace engine::tarn;

RankingRow* RankingRow::create() {
    auto* row = stage::makeAutoreleased<RankingRow>();
    row->init();
    return row;
}

bool RankingRow::init() {
    Node::init();
    registered_ = false;
    return true;
}

void RankingRow::onExit() {
    Node::onExit();
    if (registered_)
        unregisterEvents();
}

bool RankingRow::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                           stage::Node* node) {
    return binding::assignMember(
        name, node,
        {LANTERRA_MEMBER(nameLabel_), LANTERRA_MEMBER(totalPointsLabel_),
         LANTERRA_MEMBER(changedPointsLabel_), LANTERRA_MEMBER(backgroundSprite_)});
}

void RankingRow::onNodeLoaded(stage::Node*, stage::NodeLoader*) {
    // Gives the labels a starting text of 0 and ±0, without the pulse, in place of what the layout
    // holds.
    resetPoints();
}

void RankingRow::setPlayerIndex(unsigned index) {
    PlayerIndexProtocol::setPlayerIndex(index);
    // The background sprite marks the row of seat 0 and is hidden for the other seats.
    if (backgroundSprite_ != nullptr)
        backgroundSprite_->setVisible(index == 0);
}

void RankingRow::setProfile(const PlayerProfile& profile) {
    // Stored before the label check, so the profile is kept even when no name label is bound.
    storeProfile(profile);
    if (nameLabel_ == nullptr)
        return;
    nameLabel_->setKey(profile.getName().empty() ? "player_name_me"
                                                 : getMultilingualNameKey(profile));
}

// Each listener type needs a lambda with its own parameters, so the event id selects the branch at
// compile time.
template <class Listener>
void RankingRow::handleEvents() {
    if constexpr (Listener::kId == kPointsChangedEvent) {
        getListenerList().addListener<Listener>(
            [this](unsigned seat, float points, float, const State&) {
                // The event arrives for whichever seat changed, and every row hears it; only the
                // row of that seat reacts.
                if (seat == getPlayerIndex())
                    updatePoints(points + matchTotal(), points, true);
            },
            0);
    } else if constexpr (Listener::kId == kStateSnapshotEvent) {
        getListenerList().addListener<Listener>(
            [this](const State& state) {
                resetPoints();
                const float points = state.getPoints(getPlayerIndex());
                // With a match total of 12 and 3 points in the deal, a running deal shows 15 and a
                // finished one 12; the change reads +3 in both cases.
                const float total = matchTotal();
                // Once the deal is over the total already holds its points.
                updatePoints(state.isOver() ? total : points + total, points, true);
            },
            0);
    }
}

void RankingRow::registerEvents() {
    registered_ = true;
    handleEvents<StateSnapshotListener>();
    handleEvents<PointsChangedListener>();
}

void RankingRow::unregisterEvents() {
    getListenerList().clear();
    registered_ = false;
}

// A row not yet given a seat has an index outside the table, which must not be used to read the
// totals; it counts as 0.
float RankingRow::matchTotal() const {
    const unsigned seat = getPlayerIndex();
    return seat < kPlayerCount ? getMatchTotals()[seat] : 0.0f;
}

// The cast drops the fraction, so plus needs at least one whole point: 1.5 gives "+1.5", while 0
// and 0.5 give "±0" and "±0.5". A negative value gets no prefix here because the stream writes its
// minus sign.
std::string RankingRow::formatChange(float deal) {
    std::ostringstream text;
    if (static_cast<int>(deal) > 0) {
        text << '+';
    } else if (deal >= 0) {
        text << "±";
    }
    text << deal;
    return text.str();
}

// The total is cut to a whole number, so 12.5 shows as 12, while the deal's change keeps its
// fraction.
void RankingRow::updatePoints(float total, float deal, bool highlighted) {
    if (totalPointsLabel_ != nullptr)
        totalPointsLabel_->setString(std::to_string(static_cast<int>(total)));
    if (changedPointsLabel_ != nullptr)
        changedPointsLabel_->setString(formatChange(deal));
    if (highlighted) {
        highlight(totalPointsLabel_);
        highlight(changedPointsLabel_);
    }
}

void RankingRow::highlight(stage::Text* label) {
    if (label == nullptr)
        return;
    // A pulse cut short may leave the label partly enlarged. The new one grows from that size and
    // still ends at scale 1, since both steps go to fixed scales.
    label->stopAllActions();
    label->runAction(
        gx::Sequence::create()
            ->then(stage::ActionEase::easeIn(
                stage::ScaleTo::create(table::RankingHighlightGrow, table::RankingHighlightScale),
                table::RankingHighlightRate))
            ->then(stage::ActionEase::easeIn(
                stage::ScaleTo::create(table::RankingHighlightShrink, 1.0f),
                table::RankingHighlightRate)));
}

void RankingRow::resetPoints() {
    updatePoints(0, 0, false);
}

// Clears only the deal's change, to "±0"; the total stays as shown.
void RankingRow::flushPoints() {
    if (changedPointsLabel_ != nullptr)
        changedPointsLabel_->setString(formatChange(0));
}

}  // namespace lanterra
