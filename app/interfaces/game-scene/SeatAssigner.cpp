/*
 * Decides which profile each seat wears, how much money new opponents bring and how long computer
 * seats wait and think. Profiles are held per seat in profiles_; drawing, restoring and the user's
 * choice change that list, and assignProfiles copies the opponents' entries to the seats and
 * ranking rows. Drawing or restoring alone therefore changes nothing on the table until
 * assignProfiles runs. Timing is separate: named speed factors and the stored difficulty are
 * turned into durations and given to the seats.
 */
#include "app/interfaces/game-scene/SeatAssigner.h"

#include <algorithm>
#include <random>

#include "app/components/DataKey.h"
#include "app/components/GameData.h"
#include "app/components/Money.h"
#include "app/interfaces/game-scene/RankingRow.h"
#include "app/interfaces/game-scene/TableConstants.h"
#include "app/interfaces/game-scene/nodes/AiPlayer.h"
#include "app/interfaces/game-scene/nodes/UserPlayer.h"
#include "engine/tarn/ai/Difficulty.h"
#include "gx/data/Data.h"
#include "platform/core/base/Log.h"
#include "platform/core/base/Random.h"

namespace lanterra {

using namespace engine::tarn;

namespace {

long long freshMoney() {
    const auto stakes = getBettingMoneys();
    const unsigned index = gx::get<Data<DataKey::BettingIndex>>();
    // A stored index past the end uses the last stake: with five stakes, 9 is read as 4.
    return generateInitialMoney(stakes.at(std::min<std::size_t>(index, stakes.size() - 1)));
}

unsigned userProfileIndex() {
    const unsigned avatar = gx::get<Data<DataKey::AvatarIndex>>();
    // Limited to the last profile, so the lookup in AllProfiles stays in range.
    return std::min<unsigned>(avatar, PlayerProfile::AllProfiles.size() - 1);
}

}  // namespace

// Every seat starts with the first profile, so profiles_ has an entry for each seat before
// anything is drawn or restored.
SeatAssigner::SeatAssigner(const std::vector<AiPlayer*>& seats,
                           const std::vector<RankingRow*>& rows)
    : seats_(seats), rankingRows_(rows), profiles_(kPlayerCount, PlayerProfile::AllProfiles[0]) {}

// --- profiles and money ---

void SeatAssigner::refreshProfile() {
    if (pointMode_ != PointMode::Casino)
        return;
    for (auto seat = seats_.rbegin(); seat != seats_.rend(); ++seat) {
        const unsigned index = (*seat)->getPlayerIndex();
        // One opponent without money is enough to redraw them all: generatePlayerProfiles gives
        // every opponent a new face and, in this mode, new money.
        if (index != 0 && gx::get<Data<DataKey::Money>>(index) <= 0) {
            generatePlayerProfiles();
            gx::set<Data<DataKey::Money>>(freshMoney(), index);
        }
    }
}

void SeatAssigner::generatePlayerProfiles() {
    // The user's own face is not among the opponents'.
    std::vector<PlayerProfile> pool;
    for (const PlayerProfile& profile : PlayerProfile::AllProfiles) {
        if (profile.getIndex() != userProfileIndex())
            pool.push_back(profile);
    }
    for (unsigned seat = kPlayerCount - 1; seat >= 1; --seat) {
        // The pool must still hold a profile for each opponent to come; on an empty pool size() -
        // 1 would wrap to a huge number.
        std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
        const std::size_t chosen = pick(stage::Random::engine());
        profiles_.at(seat) = pool[chosen];
        // Removing the drawn profile keeps two opponents from getting the same one.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(chosen));
        // Only casino mode writes money for the new opponents; other modes leave the stored
        // amounts alone.
        if (pointMode_ == PointMode::Casino)
            gx::set<Data<DataKey::Money>>(freshMoney(), seat);
    }
}

void SeatAssigner::restoreProfiles(const GameData& data) {
    // The test comes before the decrement, so with four seats the body sees 3, 2, 1, 0 and the
    // unsigned counter never wraps inside it. A seat without a saved profile keeps its present
    // one.
    for (unsigned seat = kPlayerCount; seat-- > 0;) {
        if (const PlayerProfile* profile = data.getPlayerProfile(seat))
            profiles_.at(seat) = *profile;
    }
}

// A computer seat drawn or restored with the user's face (or holding it when
// the user picks it) takes one that nobody at the table wears.
bool SeatAssigner::freeUserProfile() {
    const unsigned user = userProfileIndex();
    bool changed = false;
    for (unsigned seat = 1; seat < kPlayerCount; ++seat) {
        if (profiles_.at(seat).getIndex() != user)
            continue;
        for (const PlayerProfile& candidate : PlayerProfile::AllProfiles) {
            const auto worn = [&candidate](const PlayerProfile& profile) {
                return profile.getIndex() == candidate.getIndex();
            };
            // The search for wearers starts at seat 1 because the user's face is ruled out
            // separately, by the stored avatar; the entry for seat 0 may still be an older one.
            if (candidate.getIndex() != user &&
                std::none_of(profiles_.begin() + 1, profiles_.end(), worn)) {
                // Written back at once, so the search for a later seat already counts this face as
                // worn. If no candidate is free, the seat keeps its profile.
                profiles_.at(seat) = candidate;
                changed = true;
                break;
            }
        }
    }
    return changed;
}

void SeatAssigner::assignProfiles() {
    STAGE_ASSERT(rankingRows_.size() == seats_.size());
    // Clashes with the user's face are settled before the profiles are copied to the seats and
    // rows.
    freeUserProfile();
    // Seats and rows not yet seated (before the first deal) have no index.
    auto isOpponent = [](unsigned index) { return index != 0 && index < kPlayerCount; };
    for (AiPlayer* seat : seats_) {
        if (isOpponent(seat->getPlayerIndex()))
            seat->setProfile(profiles_.at(seat->getPlayerIndex()));
    }
    for (RankingRow* row : rankingRows_) {
        if (isOpponent(row->getPlayerIndex()))
            row->setProfile(profiles_.at(row->getPlayerIndex()));
    }
}

void SeatAssigner::updateUserProfile(UserPlayer* userSeat) {
    const PlayerProfile user(PlayerProfile::AllProfiles.at(userProfileIndex()), "");
    profiles_.at(0) = user;
    // The opponents are refreshed only if one had to give up the user's face. assignProfiles skips
    // index 0, so the user's own seat and row are set below in either case.
    if (freeUserProfile())
        assignProfiles();
    for (AiPlayer* seat : seats_) {
        if (seat->getPlayerIndex() == 0)
            seat->setProfile(user);
    }
    for (RankingRow* row : rankingRows_) {
        if (row->getPlayerIndex() == 0)
            row->setProfile(user);
    }
    if (userSeat != nullptr && userSeat->isRegistered() && userSeat->getPlayerIndex() == 0)
        userSeat->setProfile(user);
}

// --- waiting and thinking times ---

void SeatAssigner::setSpeedMultiplier(const std::string& name, float value) {
    // A factor of 1 changes nothing, so its entry is dropped instead of stored. Setting a name
    // again replaces its old factor rather than adding to it.
    if (value == 1.0f) {
        speedMultipliers_.erase(name);
    } else {
        speedMultipliers_[name] = value;
    }
    updateComputationTime();
}

void SeatAssigner::updateComputationTime() {
    double speed = 1.0;
    // The factors multiply, whatever their order: 2 and 0.5 together give normal speed.
    for (const auto& [name, multiplier] : speedMultipliers_)
        speed *= multiplier;
    // A stored level this build does not know plays as the nearest one.
    const int level = std::clamp(static_cast<int>(gx::get<Data<DataKey::Difficulty>>()),
                                 engine::tarn::kLowestLevel, engine::tarn::kHighestLevel);
    const auto timing = computeSeatTiming(speed, level);
    // A countdown of 0 would restart forever.
    waitingTime_ = std::max(timing.waiting, table::MinimumWaitingMilliseconds);
    // Capped after the waiting time has been raised to its minimum, so a seat never thinks longer
    // than it may wait.
    thinkingTime_ = std::min(timing.thinking, waitingTime_);
    // Only seats already in the list receive the values; one added later has to wait for the next
    // call.
    for (AiPlayer* seat : seats_) {
        seat->setWaitingDuration(waitingTime_);
        seat->setThinkingDuration(thinkingTime_);
        seat->setLevel(level);
    }
}

}  // namespace lanterra
