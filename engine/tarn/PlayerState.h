#pragma once
#include <cstdint>

#include "engine/core/Persistence.h"
#include "engine/tarn/Generator.h"
#include "engine/tarn/Types.h"

namespace engine::tarn {

// One seat of a deal: its hand, its flags in the current round, its result
// and its points. Sixteen bytes, so a whole deal stays a small value.
class PlayerState {
public:
    PlayerState() = default;

    void addPoints(float points) { points_ += points; }
    float getPoints() const { return points_; }
    PlayerRanking getRanking() const { return static_cast<PlayerRanking>(ranking_); }
    void setRanking(PlayerRanking ranking) { ranking_ = static_cast<std::uint8_t>(ranking); }
    bool isFinished() const { return ranking_ != 0; }
    bool isPassed() const { return passed_; }
    bool isPassedBomb() const { return passedBomb_; }
    bool shouldCompensate() const { return shouldCompensate_; }
    bool isOutOfCards() const { return collection_.empty(); }
    const CardCollection& getCardCollection() const { return collection_; }
    CardCollection& getCardCollection() { return collection_; }
    void setCardCollection(const CardCollection& cards) { collection_ = cards; }

    void play(CardCollection cards) { collection_ -= cards; }
    // A seat that passes although it could have beaten the table is marked
    // for good: it may end up paying for every frozen seat.
    void pass(CardCollection winning, RuleSet set) {
        if (!passed_) {
            passed_ = true;
        } else if (!passedBomb_) {
            passedBomb_ = true;
        }
        if (!shouldCompensate_)
            shouldCompensate_ = Generator(collection_, winning, set).canBeat();
    }
    // What a seat that cannot see this hand may assume: no such pass.
    void forgetCompensation() { shouldCompensate_ = false; }
    void resetPassBomb() { passedBomb_ = isFinished(); }
    void newRound() { passed_ = passedBomb_ = isFinished(); }
    // A finished seat is out of every round for good.
    void finish(PlayerRanking ranking) {
        passed_ = passedBomb_ = true;
        setRanking(ranking);
    }

    void save(unsigned index, KeyValueMap& map) const;
    bool load(unsigned index, const KeyValueMap& map);

    bool operator==(const PlayerState&) const = default;

private:
    CardCollection collection_;
    float points_ = 0;
    std::uint8_t ranking_ = 0;
    bool passed_ = false;
    bool passedBomb_ = false;
    bool shouldCompensate_ = false;
};

}  // namespace engine::tarn
