#pragma once
// One finished deal as it was played: the four hands as dealt, the rules
// and scoring mode, who led and what the lead had to hold, every move in
// order (a pass holds no cards), and how it ended: each seat's place and
// points. That is enough to play the deal again through the rules, which
// must end it the same way; a record that does not is not trusted.
//
// Stored as a JSON object of numbers (card sets as their masks):
//   {"mode", "rules", "first", "opening", "hands": [4], "moves": [[seat,
//    cards]...], "places": [4], "points": [4], "time"}
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/tarn/State.h"

namespace lanterra {

class DealRecord {
public:
    using State = engine::tarn::State;
    using CardCollection = engine::tarn::CardCollection;
    using PlayerRanking = engine::tarn::PlayerRanking;
    using Hands = std::array<CardCollection, engine::tarn::kPlayerCount>;

    struct Move {
        unsigned seat = 0;
        CardCollection cards;  // empty for a pass

        bool operator==(const Move&) const = default;
    };

    // The record of a deal from its steps as played (the dealt state first,
    // the finished one last); none when the steps do not make a finished deal.
    static std::optional<DealRecord> fromSteps(const std::vector<const State*>& steps,
                                               long long time);
    // None, with the reason in `error`, for anything that is not a record.
    static std::optional<DealRecord> fromJson(const nlohmann::json& json, std::string& error);
    nlohmann::json toJson() const;

    // The deal as dealt, before its first move.
    State dealtState() const;
    // Every state of the deal through the rules, the dealt one first and one
    // more after each move. Empty, with the reason in `error`, when a move is
    // not the turn's seat's or not a legal move of it, or the deal does not
    // end with the last move.
    std::vector<State> replay(std::string& error) const;
    // Whether the replay ends with the stored places and points.
    bool isConsistent(std::string& error) const;

    engine::tarn::PointMode getPointMode() const { return mode_; }
    const engine::tarn::Rules& getRules() const { return rules_; }
    unsigned getFirstSeat() const { return first_; }
    const Hands& getHands() const { return hands_; }
    const std::vector<Move>& getMoves() const { return moves_; }
    PlayerRanking getPlace(unsigned seat) const { return places_.at(seat); }
    float getPoints(unsigned seat) const { return points_.at(seat); }
    // When the deal ended, in seconds since 1970.
    long long getTime() const { return time_; }

private:
    DealRecord() = default;
    bool readHands(const nlohmann::json& json, std::string& error);
    bool readMoves(const nlohmann::json& json, std::string& error);
    bool readEnding(const nlohmann::json& json, std::string& error);

    engine::tarn::PointMode mode_ = engine::tarn::PointMode::Casino;
    engine::tarn::Rules rules_{};
    unsigned first_ = 0;
    CardCollection opening_;
    Hands hands_{};
    std::vector<Move> moves_;
    std::array<PlayerRanking, engine::tarn::kPlayerCount> places_{};
    std::array<float, engine::tarn::kPlayerCount> points_{};
    long long time_ = 0;
};

}  // namespace lanterra
