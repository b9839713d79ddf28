/*
 * Turns a played deal into a record, the record into JSON and back, and plays a record again to
 * see whether it holds. fromSteps works out the moves by comparing neighbouring states. fromJson
 * checks types, ranges and the hands, leaving the lists to the read helpers; the first failing
 * check puts its reason in `error` and ends the reading. Whether the moves were legal is left to
 * replay, which starts from dealtState and applies them one at a time. isConsistent then compares
 * the last replayed state with the stored ending.
 */
#include "app/components/DealRecord.h"

#include <algorithm>

namespace lanterra {
namespace {

using engine::tarn::kPlayerCount;
using engine::tarn::PointMode;
using engine::tarn::Rules;
using Json = nlohmann::json;

constexpr std::uint64_t kDeck = engine::tarn::CardCollection::kDeckMask;
// The longest deal plays every card singly and passes three times between:
// far below this; more moves are no deal.
constexpr std::size_t kMaxMoves = 1000;

// A whole number within [low, high], or none.
std::optional<std::uint64_t> wholeNumber(const Json& json, std::uint64_t low, std::uint64_t high) {
    // JSON floats are refused even when whole: 5 is taken, 5.0 is not.
    if (!json.is_number_integer())
        return std::nullopt;
    // A negative number has to go before the unsigned conversion below, which would turn -1 into
    // 2^64 - 1. Non-negative values stored as signed still pass.
    if (!json.is_number_unsigned() && json.get<std::int64_t>() < 0)
        return std::nullopt;
    const auto value = json.get<std::uint64_t>();
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

bool fail(std::string& error, const std::string& reason) {
    error = reason;
    return false;
}

// The member as a whole number within [low, high]; none with the reason in `error`.
std::optional<std::uint64_t> member(const Json& json, const char* name, std::uint64_t low,
                                    std::uint64_t high, std::string& error) {
    const auto found = json.find(name);
    std::optional<std::uint64_t> value;
    if (found != json.end())
        value = wholeNumber(*found, low, high);
    if (!value) {
        error = std::string("\"") + name + "\" is missing or not a whole number from " +
                std::to_string(low) + " to " + std::to_string(high);
    }
    return value;
}

// The member as a list of exactly `size` entries, or null.
const Json* list(const Json& json, const char* name, std::size_t size, std::string& error) {
    // A `size` of 0 accepts a list of any length, the empty one too. The pointer returned reaches
    // into `json`, so it is good only while that document stays alive and unchanged.
    const auto found = json.find(name);
    if (found == json.end() || !found->is_array() || (size != 0 && found->size() != size)) {
        error = std::string("\"") + name + "\" is missing or not a list" +
                (size != 0 ? " of " + std::to_string(size) : std::string());
        return nullptr;
    }
    return &*found;
}

Json masks(const DealRecord::Hands& hands) {
    Json list = Json::array();
    for (const auto& hand : hands)
        list.push_back(hand.mask);
    return list;
}

}  // namespace

std::optional<DealRecord> DealRecord::fromSteps(const std::vector<const State*>& steps,
                                                long long time) {
    // Emptiness is tested first because front() and back() need an element. The pointers
    // themselves must not be null.
    if (steps.empty() || !steps.front()->isNew() || !steps.back()->isOver())
        return std::nullopt;
    const State& dealt = *steps.front();
    DealRecord record;
    record.mode_ = dealt.getPointMode();
    record.rules_ = dealt.getRules();
    record.first_ = dealt.getNextPlayerIndex();
    record.opening_ = dealt.getRequiredCollection();
    for (unsigned seat = 0; seat < kPlayerCount; ++seat)
        record.hands_[seat] = dealt.getCollection(seat);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const unsigned seat = steps[i - 1]->getNextPlayerIndex();
        // The seat to move in the earlier state made the move, and the XOR of its hand before and
        // after leaves the cards that changed: 0b1011 before and 0b0011 after give 0b1000. Equal
        // hands give 0, a pass.
        record.moves_.push_back(
            {seat, steps[i - 1]->getCollection(seat) ^ steps[i]->getCollection(seat)});
    }
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        record.places_[seat] = steps.back()->getRanking(seat);
        record.points_[seat] = steps.back()->getPoints(seat);
    }
    record.time_ = time;
    return record;
}

Json DealRecord::toJson() const {
    Json moves = Json::array();
    for (const Move& move : moves_)
        moves.push_back(Json::array({move.seat, move.cards.mask}));
    Json places = Json::array();
    Json points = Json::array();
    // A finite float widens to a JSON double without loss, so isConsistent can compare the points
    // exactly after a reload.
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        places.push_back(static_cast<int>(places_[seat]));
        points.push_back(points_[seat]);
    }
    return Json{{"mode", static_cast<unsigned>(mode_)},
                {"rules", rules_.code()},
                {"first", first_},
                {"opening", opening_.mask},
                {"hands", masks(hands_)},
                {"moves", moves},
                {"places", places},
                {"points", points},
                {"time", time_}};
}

std::optional<DealRecord> DealRecord::fromJson(const Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "the deal is not a JSON object";
        return std::nullopt;
    }
    DealRecord record;
    const auto mode = member(json, "mode", 0, 1, error);
    // Each member is read only if the one before it was good, so `error` keeps the first reason
    // and testing the last optional covers the chain. The bound of UINT32_MAX makes the cast for
    // fromCode lossless.
    const auto rules = mode ? member(json, "rules", 0, UINT32_MAX, error) : std::nullopt;
    if (!rules)
        return std::nullopt;
    const auto known = Rules::fromCode(static_cast<std::uint32_t>(*rules));
    if (!known) {
        error = "\"rules\" names rules this game does not know";
        return std::nullopt;
    }
    const auto first = member(json, "first", 0, kPlayerCount - 1, error);
    const auto opening = first ? member(json, "opening", 0, kDeck, error) : std::nullopt;
    const auto time = opening ? member(json, "time", 0, INT64_MAX, error) : std::nullopt;
    if (!time)
        return std::nullopt;
    record.mode_ = static_cast<PointMode>(*mode);
    record.rules_ = *known;
    record.first_ = static_cast<unsigned>(*first);
    record.opening_ = CardCollection{*opening};
    record.time_ = static_cast<long long>(*time);
    // readHands looks up hands_[first_] and tests opening_, so both must be set before this call.
    // The || stops at the first reader that fails, keeping its reason.
    if (!record.readHands(json, error) || !record.readMoves(json, error) ||
        !record.readEnding(json, error))
        return std::nullopt;
    return record;
}

bool DealRecord::readHands(const Json& json, std::string& error) {
    const Json* hands = list(json, "hands", kPlayerCount, error);
    if (hands == nullptr)
        return false;
    // Gathers the cards of the seats read so far. A hand that overlaps it repeats a card already
    // dealt, and the message names the later seat.
    CardCollection dealt;
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        const auto mask = wholeNumber((*hands)[seat], 0, kDeck);
        if (!mask || CardCollection{*mask}.size() != engine::tarn::kHandSize)
            return fail(error, "hand " + std::to_string(seat) + " is not thirteen cards");
        hands_[seat] = CardCollection{*mask};
        if (!(dealt & hands_[seat]).empty())
            return fail(error, "hand " + std::to_string(seat) + " shares cards with another");
        dealt |= hands_[seat];
    }
    if (!hands_[first_].contains(opening_))
        return fail(error, "\"opening\" holds cards the leading seat was not dealt");
    return true;
}

bool DealRecord::readMoves(const Json& json, std::string& error) {
    const Json* moves = list(json, "moves", 0, error);
    if (moves == nullptr)
        return false;
    if (moves->size() > kMaxMoves)
        return fail(error, "\"moves\" is longer than any deal");
    for (const Json& entry : *moves) {
        const std::string where = "move " + std::to_string(moves_.size() + 1);
        if (!entry.is_array() || entry.size() != 2)
            return fail(error, where + " is not [seat, cards]");
        const auto seat = wholeNumber(entry[0], 0, kPlayerCount - 1);
        // 0 is within the range and stands for a pass. Whose turn it was and whether the cards
        // could be played is for replay to find out.
        const auto cards = wholeNumber(entry[1], 0, kDeck);
        if (!seat || !cards)
            return fail(error, where + " has no seat 0 to 3 or no card set");
        moves_.push_back({static_cast<unsigned>(*seat), CardCollection{*cards}});
    }
    return true;
}

bool DealRecord::readEnding(const Json& json, std::string& error) {
    const Json* places = list(json, "places", kPlayerCount, error);
    // Looked up only when `places` was found, so one null test covers both lists and the earlier
    // reason is not overwritten.
    const Json* points = places ? list(json, "points", kPlayerCount, error) : nullptr;
    if (points == nullptr)
        return false;
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        // Places start at 1, so 0, the value places_ has before reading, is refused. Points may be
        // negative or fractional.
        const auto place =
            wholeNumber((*places)[seat], 1, static_cast<std::uint64_t>(PlayerRanking::FrozenPayer));
        if (!place || !(*points)[seat].is_number())
            return fail(error, "seat " + std::to_string(seat) + " has no place or no points");
        places_[seat] = static_cast<PlayerRanking>(*place);
        points_[seat] = (*points)[seat].get<float>();
    }
    return true;
}

// What a new deal holds before its first move; an instant win settles at once.
DealRecord::State DealRecord::dealtState() const {
    State state;
    state.setPointMode(mode_);
    state.setRules(rules_);
    for (unsigned seat = 0; seat < kPlayerCount; ++seat)
        state.setCollection(seat, hands_[seat]);
    state.setNextPlayerIndex(first_);
    state.setRequiredCollection(opening_);
    // Comes after the setters so that it sees the whole deal.
    state.settleInstantWin(nullptr);
    return state;
}

std::vector<DealRecord::State> DealRecord::replay(std::string& error) const {
    std::vector<State> steps{dealtState()};
    for (const Move& move : moves_) {
        const State& now = steps.back();
        // `steps` holds the dealt state plus one state per applied move, so its size is the number
        // of the move at hand: 1 while only the dealt state is there.
        const std::string where = "move " + std::to_string(steps.size());
        // A finished deal is not asked for moves; the empty list is only a filler, as the next
        // test refuses any move after the end.
        const auto legal = now.isOver() ? std::vector<engine::tarn::Action>{}
                                        : now.getLegalMoves(now.getNextPlayerIndex());
        if (move.seat != now.getNextPlayerIndex() || now.isOver()) {
            error = where + " is not the turn of seat " + std::to_string(move.seat);
            return {};
        }
        if (std::find(legal.begin(), legal.end(), engine::tarn::Action{move.cards}) ==
            legal.end()) {
            error = where + " is not a legal move of seat " + std::to_string(move.seat);
            return {};
        }
        // push_back may move the vector's storage and leave `now` dangling, so the new copy is
        // reached through back().
        steps.push_back(now);
        steps.back().applyAction(engine::tarn::Action{move.cards});
    }
    // A record without moves gets through only if the dealt state is already over.
    if (!steps.back().isOver()) {
        error = "the deal is not over after its last move";
        return {};
    }
    return steps;
}

bool DealRecord::isConsistent(std::string& error) const {
    const auto steps = replay(error);
    // A good replay holds at least the dealt state, so an empty one means failure and `error` is
    // already set.
    if (steps.empty())
        return false;
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        if (steps.back().getRanking(seat) != places_[seat] ||
            steps.back().getPoints(seat) != points_[seat]) {
            return fail(error, "seat " + std::to_string(seat) +
                                   " ends otherwise than stored when the deal is played again");
        }
    }
    return true;
}

}  // namespace lanterra
