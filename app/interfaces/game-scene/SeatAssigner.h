#pragma once
// Gives the table's seats and ranking rows who sits there: the opponents'
// profiles drawn without repeats with fresh money, a new opponent for one
// who ran out of money, the user's avatar on seat 0 and on no other seat,
// and every seat's waiting and thinking times from the speed multipliers
// and the difficulty. The opponents' chips belong to the chips match: a
// points table draws its own opponents but leaves their stored chips alone,
// so the saved chips match keeps its seats' chips until it is abandoned or ends.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/components/PlayerProfile.h"
#include "engine/tarn/State.h"

namespace lanterra {

class AiPlayer;
class GameData;
class RankingRow;
class UserPlayer;

class SeatAssigner {
public:
    // The lists are the panel's own, filled by the scene after this is made.
    SeatAssigner(const std::vector<AiPlayer*>& seats, const std::vector<RankingRow*>& rows);

    void setPointMode(engine::tarn::PointMode mode) { pointMode_ = mode; }

    // Profiles and money.
    void refreshProfile();
    void generatePlayerProfiles();
    void restoreProfiles(const GameData& data);
    void assignProfiles();
    // The user's seat may be null.
    void updateUserProfile(UserPlayer* userSeat);
    const std::vector<PlayerProfile>& getProfiles() const { return profiles_; }

    // Waiting and thinking times.
    void setSpeedMultiplier(const std::string& name, float value);
    void updateComputationTime();
    std::int64_t getWaitingTime() const { return waitingTime_; }
    std::int64_t getThinkingTime() const { return thinkingTime_; }

private:
    // Whether a computer seat had to give up the user's profile.
    bool freeUserProfile();

    const std::vector<AiPlayer*>& seats_;
    const std::vector<RankingRow*>& rankingRows_;
    std::vector<PlayerProfile> profiles_;
    std::unordered_map<std::string, float> speedMultipliers_;
    std::int64_t waitingTime_ = 1000;
    std::int64_t thinkingTime_ = 1000;
    engine::tarn::PointMode pointMode_ = engine::tarn::PointMode::Casino;
};

}  // namespace lanterra
