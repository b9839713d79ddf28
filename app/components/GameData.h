#pragma once
// One saved match of a scoring mode: who sits where, the running totals and
// the deal in progress. Its text is a compact JSON object:
//   {"game_mode":1,"profiles":[{"player_index":3,"profile_index":4},...],
//    "state":{<the deal's key/value map>},"total_points":[t0,t1,t2,t3]}
// A text with wrong types, seats or profiles outside the tables, or a deal
// the rules refuse is rejected as a whole: a half-read match is never offered.
#include <array>
#include <memory>
#include <string>

#include "app/components/PlayerProfile.h"
#include "engine/tarn/State.h"

namespace lanterra {

class GameData {
public:
    static constexpr unsigned SeatCount = 4;
    // The text nests three levels (the profiles); anything far deeper is no saved match.
    static constexpr std::size_t MaxDepth = 8;

    GameData() = default;
    GameData(const GameData& other) { copy(other); }
    GameData& operator=(const GameData& other) {
        copy(other);
        return *this;
    }
    void copy(const GameData& other);

    // The saved-game reader for this game's deals; false leaves no deal behind.
    bool parseThirteen(const std::string& text);
    std::string toString() const;

    const PlayerProfile* getPlayerProfile(unsigned seat) const { return profiles_.at(seat).get(); }
    void setPlayerProfile(unsigned seat, const PlayerProfile& profile);
    const std::array<float, SeatCount>& getTotalPoints() const { return totalPoints_; }
    void setTotalPoints(const std::array<float, SeatCount>& totals) { totalPoints_ = totals; }
    const engine::tarn::State* getThirteenState() const { return thirteenState_.get(); }
    void setThirteenState(const engine::tarn::State& state);
    engine::tarn::PointMode getGameMode() const { return gameMode_; }
    void setGameMode(engine::tarn::PointMode mode) { gameMode_ = mode; }

private:
    bool parse(const std::string& text);

    std::array<std::unique_ptr<PlayerProfile>, SeatCount> profiles_;
    std::array<float, SeatCount> totalPoints_{};
    std::unique_ptr<engine::tarn::State> thirteenState_;
    engine::tarn::PointMode gameMode_ = engine::tarn::PointMode::Score;
};

}  // namespace lanterra
