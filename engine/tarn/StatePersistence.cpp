#include "engine/tarn/State.h"

namespace engine::tarn {

KeyValueMap State::save() const {
    KeyValueMap map;
    engine::save(map, "last_player_index", lastPlayer_);
    engine::save(map, "next_player_index", nextPlayer_);
    engine::save(map, "winning_player_index", winningPlayer_);
    engine::save(map, "beaten_player_index", beatenPlayer_);
    engine::save(map, "accumulated_points", accumulatedPoints_);
    engine::save(map, "last_collection", lastAction_.getCollection());
    engine::save(map, "winning_collection", winning_);
    engine::save(map, "required_collection", required_);
    engine::save(map, "point_mode", pointMode_);
    // The rules of today leave no key, so such a deal is stored as before.
    if (rules_ != Rules{})
        engine::save(map, "rules", rules_.code());
    for (unsigned seat = kPlayerCount; seat-- > 0;)
        players_[seat].save(seat, map);
    return map;
}

bool State::load(const KeyValueMap& map) {
    CardCollection last;
    bool ok = engine::load(map, "last_player_index", lastPlayer_) &&
              engine::load(map, "next_player_index", nextPlayer_) &&
              engine::load(map, "winning_player_index", winningPlayer_) &&
              engine::load(map, "beaten_player_index", beatenPlayer_) &&
              engine::load(map, "accumulated_points", accumulatedPoints_) &&
              engine::load(map, "last_collection", last);
    if (ok)
        lastAction_ = Action{last};
    ok = ok && engine::load(map, "winning_collection", winning_) &&
         engine::load(map, "required_collection", required_) &&
         engine::load(map, "point_mode", pointMode_);
    for (unsigned seat = kPlayerCount; ok && seat-- > 0;)
        ok = players_[seat].load(seat, map);
    if (!ok || !loadRules(map) || !isValid())
        return false;
    // The cache is not stored; filled now, a loaded deal equals the one saved.
    checkBombRound();
    return true;
}

// A deal stored before rules could be chosen has no key and is played by
// the strict rules; a code that names no rules spoils the deal.
bool State::loadRules(const KeyValueMap& map) {
    std::uint32_t code = 0;
    if (map.count("rules") != 0 && !engine::load(map, "rules", code))
        return false;
    const auto rules = Rules::fromCode(code);
    if (!rules)
        return false;
    rules_ = *rules;
    return true;
}

// A stored deal that no play could have produced (a seat index off the
// table, a hand of more than thirteen cards, a card in two hands) is refused
// as a whole: the rules would index past the seats or the card lists.
bool State::isValid() const {
    auto isSeat = [](unsigned i) { return i < kPlayerCount; };
    auto isSeatOrNone = [&](unsigned i) { return isSeat(i) || i == kNoPlayer; };
    if (!isSeat(nextPlayer_) || !isSeatOrNone(lastPlayer_) || !isSeatOrNone(winningPlayer_) ||
        !isSeatOrNone(beatenPlayer_)) {
        return false;
    }
    if (pointMode_ != PointMode::Score && pointMode_ != PointMode::Casino)
        return false;
    if (winning_.size() > kHandSize || required_.size() > kHandSize ||
        getLastCollection().size() > kHandSize) {
        return false;
    }
    CardCollection seen;
    for (const auto& player : players_) {
        CardCollection hand = player.getCardCollection();
        if (hand.size() > kHandSize || !(hand & seen).empty())
            return false;
        seen |= hand;
    }
    return true;
}

}  // namespace engine::tarn
