#include "engine/tarn/DealValidator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine::tarn {

namespace {

// How the text of one key must read.
enum class Kind { Seat, SeatOrNone, Float, Cards, Mode, Flag, Ranking };

struct Field {
    std::string key;
    Kind kind;
};

struct Fault {
    std::string key;
    std::string reason;
};
using Finding = std::optional<Fault>;

std::string seatKey(unsigned seat, const char* name) {
    return "player_" + std::to_string(seat) + "_" + name;
}

const std::vector<Field>& fields() {
    static const std::vector<Field> all = [] {
        std::vector<Field> list = {
            {"last_player_index", Kind::SeatOrNone},
            {"next_player_index", Kind::Seat},
            {"winning_player_index", Kind::SeatOrNone},
            {"beaten_player_index", Kind::SeatOrNone},
            {"accumulated_points", Kind::Float},
            {"last_collection", Kind::Cards},
            {"winning_collection", Kind::Cards},
            {"required_collection", Kind::Cards},
            {"point_mode", Kind::Mode},
        };
        for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
            list.push_back({seatKey(seat, "passed"), Kind::Flag});
            list.push_back({seatKey(seat, "passed_bomb"), Kind::Flag});
            list.push_back({seatKey(seat, "should_compensate"), Kind::Flag});
            list.push_back({seatKey(seat, "ranking"), Kind::Ranking});
            list.push_back({seatKey(seat, "points"), Kind::Float});
            list.push_back({seatKey(seat, "collection"), Kind::Cards});
        }
        return list;
    }();
    return all;
}

// Decimal digits only: no sign, no base prefix, no fraction, nothing after.
std::optional<std::uint64_t> readInteger(const std::string& text) {
    std::uint64_t value = 0;
    const char* last = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), last, value);
    if (text.empty() || error != std::errc() || stop != last)
        return std::nullopt;
    return value;
}

std::optional<float> readFloat(const std::string& text) {
    float value = 0;
    const char* last = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), last, value);
    if (text.empty() || error != std::errc() || stop != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The value's text in the form the deal loads, or why it has none.
std::optional<std::string> normalise(const std::string& text, Kind kind, std::string& reason) {
    if (kind == Kind::Float) {
        if (readFloat(text))
            return text;
        reason = "is not a finite number: '" + text + "'";
        return std::nullopt;
    }
    if (kind == Kind::Flag && (text == "true" || text == "false"))
        return text == "true" ? "1" : "0";
    const auto value = readInteger(text);
    switch (kind) {
        case Kind::Seat:
            if (value && *value < kPlayerCount)
                return text;
            reason = "is not a seat (0 to 3): '" + text + "'";
            return std::nullopt;
        case Kind::SeatOrNone:
            if (value && (*value < kPlayerCount || *value == kNoPlayer))
                return text;
            reason = "is not a seat (0 to 3, or 4294967295 for none): '" + text + "'";
            return std::nullopt;
        case Kind::Cards:
            if (value && (*value & ~CardCollection::kDeckMask) == 0)
                return text;
            reason = "is not a card mask inside the 52-card deck: '" + text + "'";
            return std::nullopt;
        case Kind::Mode:
        case Kind::Flag:
            if (value && *value <= 1)
                return text;
            reason = "is not 0 or 1: '" + text + "'";
            return std::nullopt;
        case Kind::Ranking:
            if (value && *value <= static_cast<unsigned>(PlayerRanking::FrozenPayer))
                return text;
            reason = "is not a result (0 to 7): '" + text + "'";
            return std::nullopt;
        case Kind::Float:
            break;
    }
    return std::nullopt;
}

// A deal stored before rules could be chosen has no rules key and plays
// the strict rules; a key that is there must name rules that exist.
Finding readRules(const KeyValueMap& map, KeyValueMap& normalised) {
    const auto found = map.find("rules");
    if (found == map.end())
        return std::nullopt;
    const auto code = readInteger(found->second);
    if (!code || *code > UINT32_MAX || !Rules::fromCode(static_cast<std::uint32_t>(*code)))
        return Fault{"rules", "names no rules: '" + found->second + "'"};
    normalised["rules"] = found->second;
    return std::nullopt;
}

Finding readFields(const KeyValueMap& map, KeyValueMap& normalised) {
    for (const auto& field : fields()) {
        const auto found = map.find(field.key);
        if (found == map.end())
            return Fault{field.key, "is missing"};
        std::string reason;
        const auto text = normalise(found->second, field.kind, reason);
        if (!text)
            return Fault{field.key, reason};
        normalised[field.key] = *text;
    }
    return readRules(map, normalised);
}

bool isFrozen(PlayerRanking ranking) {
    return ranking == PlayerRanking::Frozen || ranking == PlayerRanking::FrozenPayer;
}

unsigned placeOf(PlayerRanking ranking) {
    return ranking == PlayerRanking::FirstFreezing ? 1 : static_cast<unsigned>(ranking);
}

Finding checkHands(const State& state) {
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        const CardCollection hand = state.getCollection(seat);
        if (hand.size() > kHandSize)
            return Fault{seatKey(seat, "collection"),
                         "holds " + std::to_string(hand.size()) + " cards; a hand has at most 13"};
        for (unsigned other = 0; other < seat; ++other) {
            if (!(hand & state.getCollection(other)).empty())
                return Fault{seatKey(seat, "collection"),
                             "holds a card that seat " + std::to_string(other) + " holds too"};
        }
    }
    return std::nullopt;
}

// A combination on the table has been played: it is one combination, and
// no hand still holds its cards.
Finding checkPlayed(const State& state, const char* key, CardCollection cards) {
    if (cards.empty())
        return std::nullopt;
    if (!Checker::isCombination(cards, state.getRules().set))
        return Fault{key, "is not a combination"};
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        if (!(cards & state.getCollection(seat)).empty())
            return Fault{key, "holds a card that seat " + std::to_string(seat) + " holds too"};
    }
    return std::nullopt;
}

Finding checkTable(const State& state) {
    if (auto fault = checkPlayed(state, "winning_collection", state.getWinningCollection()))
        return fault;
    if (auto fault = checkPlayed(state, "last_collection", state.getLastCollection()))
        return fault;
    if (state.getWinningCollection().empty() != state.isNewRound())
        return Fault{"winning_player_index", state.isNewRound()
                                                 ? "names no seat for the combination on the table"
                                                 : "names a seat while the table is empty"};
    const CardCollection required = state.getRequiredCollection();
    if (!required.empty() && !state.getCollection(state.getNextPlayerIndex()).contains(required))
        return Fault{"required_collection", "holds cards the seat to move does not hold"};
    return std::nullopt;
}

// The one seat still playing when the others have gone out or are frozen is
// placed with the cards it holds, in whatever place is left (third when a
// frozen seat takes the last): never first, as somebody went out before it.
bool isLeftOver(const State& state, unsigned seat) {
    if (!state.isOver() || placeOf(state.getRanking(seat)) == 1)
        return false;
    for (unsigned other = 0; other < kPlayerCount; ++other) {
        if (other != seat && !isFrozen(state.getRanking(other)) &&
            !state.getCollection(other).empty())
            return false;
    }
    return true;
}

// A hand that won as dealt goes out first with all its cards; only the
// rules with instant wins end a deal so.
bool isInstantWinner(const State& state, unsigned seat) {
    return state.getInstantWinner() == seat && state.getCollection(seat).size() == kHandSize &&
           state.getInstantWin() != InstantWin::None;
}

// A seat keeps its cards until it finishes; one that finished is out of
// every round; a frozen seat never played a card.
Finding checkSeat(const State& state, unsigned seat) {
    const PlayerState& player = state.getPlayerState(seat);
    const PlayerRanking ranking = player.getRanking();
    const unsigned cards = player.getCardCollection().size();
    if (!player.isFinished() && cards == 0)
        return Fault{seatKey(seat, "collection"), "is empty, yet the seat has not finished"};
    if (player.isFinished() && (!player.isPassed() || !player.isPassedBomb()))
        return Fault{seatKey(seat, player.isPassed() ? "passed_bomb" : "passed"),
                     "is 0, yet the seat has finished"};
    if (isFrozen(ranking) && cards != kHandSize)
        return Fault{seatKey(seat, "collection"),
                     "holds " + std::to_string(cards) + " cards; a frozen seat holds all 13"};
    if (!isFrozen(ranking) && player.isFinished() && cards != 0 && !isLeftOver(state, seat) &&
        !isInstantWinner(state, seat))
        return Fault{seatKey(seat, "collection"), "holds cards, yet the seat went out"};
    if (!player.isFinished() && player.isPassed() && state.getWinningCollection().empty())
        return Fault{seatKey(seat, "passed"), "is 1 while no combination is on the table"};
    return std::nullopt;
}

// Places are given in finishing order, so they run 1, 2, ... without a gap;
// the last seat is placed as the third goes out; only a seat that went out
// first while others held all their cards freezes anyone.
Finding checkPlaces(const State& state) {
    std::vector<std::pair<unsigned, unsigned>> places;  // place, seat
    bool freezing = false;
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        const PlayerRanking ranking = state.getRanking(seat);
        freezing |= ranking == PlayerRanking::FirstFreezing;
        if (ranking != PlayerRanking::None && !isFrozen(ranking))
            places.emplace_back(placeOf(ranking), seat);
    }
    std::sort(places.begin(), places.end());
    for (unsigned i = 0; i < places.size(); ++i) {
        const auto [place, seat] = places[i];
        const std::string gives = "gives place " + std::to_string(place);
        if (i > 0 && place == places[i - 1].first)
            return Fault{seatKey(seat, "ranking"), gives + " a second time"};
        if (place != i + 1)
            return Fault{seatKey(seat, "ranking"),
                         gives + ", yet no seat has place " + std::to_string(i + 1)};
    }
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        if (isFrozen(state.getRanking(seat)) && !freezing)
            return Fault{seatKey(seat, "ranking"), "is frozen, yet no seat went out freezing"};
        if (!state.isFinished(seat) && state.countFinishedPlayers() == kPlayerCount - 1)
            return Fault{seatKey(seat, "ranking"),
                         "is 0 (not finished), yet the other three seats are placed"};
    }
    return std::nullopt;
}

Finding checkMover(const State& state) {
    if (state.isOver())
        return std::nullopt;
    const unsigned mover = state.getNextPlayerIndex();
    const std::string seat = "names seat " + std::to_string(mover);
    if (state.isFinished(mover))
        return Fault{"next_player_index", seat + ", which has finished"};
    if (state.getLegalMoves(mover).empty())
        return Fault{"next_player_index", seat + ", which has no move"};
    return std::nullopt;
}

}  // namespace

DealVerdict DealValidator::check(const KeyValueMap& map) {
    KeyValueMap normalised;
    Finding fault = readFields(map, normalised);
    State state;
    // With every key present the load reads them all; what it would refuse
    // as a whole is found below, by key.
    if (!fault)
        static_cast<void>(state.load(normalised));
    for (unsigned seat = 0; !fault && seat < kPlayerCount; ++seat)
        fault = checkSeat(state, seat);
    if (!fault)
        fault = checkHands(state);
    if (!fault)
        fault = checkTable(state);
    if (!fault)
        fault = checkPlaces(state);
    if (!fault)
        fault = checkMover(state);
    if (fault)
        return {std::nullopt, fault->key, fault->reason};
    return {state, {}, {}};
}

}  // namespace engine::tarn
