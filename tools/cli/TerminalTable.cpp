/*
 * Turns a State into the text of one turn, and typed text back into an Action. listedMoves makes
 * the list that describe numbers and read looks numbers up in, so one turn must use the same
 * vector for both. Typed cards take another path: read parses them, checks them against the hand
 * and the possible moves, and asks reasonRefused for a message when nothing matches. The suit
 * style is fixed at construction, while the sort order and the table's owner are changed by the
 * caller between calls.
 */
#include "tools/cli/TerminalTable.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "engine/core/Description.h"
#include "engine/tarn/CardText.h"

namespace thirteen::cli {

using namespace engine::tarn;

namespace {

// Indexed by a suit's value, so the order here must follow the suit values from 0 to 3.
constexpr const char* kAsciiSuits[] = {"s", "c", "d", "h"};  // ♠ ♣ ♦ ♥

std::string lowered(const std::string& text) {
    std::string result;
    // The cast matters for the bytes of a suit symbol such as ♥: where char is signed they are
    // negative, and std::tolower is undefined for those.
    for (char c : text)
        result += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// At most three digits, so std::stoul in read cannot overflow. A sign is not a digit, and a longer
// number goes on to the card parser.
bool isNumber(const std::string& text) {
    return !text.empty() && text.size() <= 3 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool TerminalTable::localeIsUtf8() {
    // The first variable that is set and not empty decides alone, as in the usual locale
    // precedence: LC_ALL=C with LANG=en_US.UTF-8 gives false.
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0')
            continue;
        const std::string text = lowered(value);
        return text.find("utf-8") != std::string::npos || text.find("utf8") != std::string::npos;
    }
    return false;
}

std::string TerminalTable::cardsText(CardCollection cards) const {
    if (cards.empty())
        return "nothing";
    std::string text;
    for (Card card : engine::getCards<13>(cards)) {
        if (!text.empty())
            text += ' ';
        text += utf8_ ? engine::getDescription(card)
                      : engine::getDescription(card.rank()) + kAsciiSuits[card.suit().value];
    }
    return text;
}

std::string TerminalTable::handText(CardCollection hand) const {
    auto cards = engine::getCards<13>(hand);
    if (order_ == Order::BySuit) {
        // The sort is stable, so within a suit the cards keep the order getCards gave them.
        std::stable_sort(cards.begin(), cards.end(),
                         [](Card a, Card b) { return a.suit().value < b.suit().value; });
    }
    std::string text;
    for (Card card : cards) {
        if (!text.empty())
            text += ' ';
        // One card at a time, because cardsText on the whole hand would order the cards afresh and
        // lose the sort by suit.
        text += cardsText(CardCollection::of(card));
    }
    return text.empty() ? "nothing" : text;
}

std::vector<Action> TerminalTable::listedMoves(const State& state, unsigned seat) {
    std::vector<Action> moves = state.getLegalMoves(seat);
    // Size counts before rank, so a single 9h is listed ahead of the pair 4s 4c. Plays of equal
    // size with the same highest card, such as 5s 5h and 5c 5h, have no fixed order between them,
    // which is one more reason to build the list once per turn.
    std::sort(moves.begin(), moves.end(), [](const Action& a, const Action& b) {
        const CardCollection x = a.getCollection(), y = b.getCollection();
        if (x.size() != y.size())
            return x.size() < y.size();
        return x.empty() || (!y.empty() && x.highest().id < y.highest().id);
    });
    return moves;
}

std::string TerminalTable::seatName(unsigned seat) const {
    return seat == userSeat_ ? "you" : "seat " + std::to_string(seat);
}

const char* TerminalTable::placeName(PlayerRanking ranking) {
    // There is no default case, so a compiler can warn when a new ranking is left out. None leaves
    // the switch and reads as still playing.
    switch (ranking) {
        case PlayerRanking::First:
            return "1st";
        case PlayerRanking::Second:
            return "2nd";
        case PlayerRanking::Third:
            return "3rd";
        case PlayerRanking::Fourth:
            return "4th";
        case PlayerRanking::FirstFreezing:
            return "1st, freezing";
        case PlayerRanking::Frozen:
            return "frozen";
        case PlayerRanking::FrozenPayer:
            return "frozen, pays";
        case PlayerRanking::None:
            break;
    }
    return "playing";
}

std::string TerminalTable::describe(const State& state, const std::vector<Action>& moves) const {
    std::ostringstream out;
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        if (seat == userSeat_)
            continue;
        out << "  " << seatName(seat) << ": ";
        if (state.isFinished(seat)) {
            out << "out, " << placeName(state.getRanking(seat));
        } else {
            const unsigned count = state.getCollection(seat).size();
            out << count << (count == 1 ? " card" : " cards");
            if (state.isPassed(seat))
                out << ", passed";
        }
        out << '\n';
    }
    // tableOwner_ is not reset when the table empties; the old seat does no harm because it is
    // read only while there are cards on top.
    const CardCollection table = state.getWinningCollection();
    out << "  table: ";
    if (table.empty()) {
        out << "empty, you lead";
        if (!state.getRequiredCollection().empty())
            out << " (with " << cardsText(state.getRequiredCollection()) << ")";
    } else {
        out << cardsText(table) << " (" << kindName(table, state.getRules().set);
        if (tableOwner_ != kNoPlayer)
            out << ", " << seatName(tableOwner_);
        out << ")";
    }
    out << "\n  your hand: " << handText(state.getCollection(userSeat_)) << "\n  moves:";
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // Eight moves to a row: i = 8, shown as move 9, starts the next one. The shown number is i
        // + 1, which read undoes with number - 1.
        out << (i % 8 == 0 && i > 0 ? "\n        " : "") << "  " << i + 1 << ") "
            << (moves[i].isPass() ? "pass" : cardsText(moves[i].getCollection()));
    }
    out << '\n';
    return out.str();
}

TerminalTable::Reading TerminalTable::read(const std::string& typed, const State& state,
                                           const std::vector<Action>& moves) const {
    const std::string text = lowered(trimmed(typed));
    if (text.empty())
        return {std::nullopt, "type cards, a move number, pass, hint, sort or quit"};
    // Numbers are tried before cards, so "10" is the tenth move and never a rank. With 12 moves,
    // "12" gives moves[11], while "0" and "13" are refused.
    if (isNumber(text)) {
        const unsigned number = static_cast<unsigned>(std::stoul(text));
        if (number >= 1 && number <= moves.size())
            return {moves[number - 1], ""};
        return {std::nullopt,
                "no move number " + text + " (1 to " + std::to_string(moves.size()) + ")"};
    }
    if (text == "pass") {
        if (std::find(moves.begin(), moves.end(), Action::createPassAction()) != moves.end())
            return {Action::createPassAction(), ""};
        return {std::nullopt, "you lead: play something, a pass is not allowed"};
    }
    const ParsedCards parsed = parseCards(typed);
    if (!parsed.error.empty())
        return {std::nullopt, parsed.error};
    const CardCollection hand = state.getCollection(userSeat_);
    // The difference names just the missing cards: holding 5s and typing "5s 5c" reports 5c.
    if (!hand.contains(parsed.cards))
        return {std::nullopt, "you do not hold " + cardsText(parsed.cards - hand)};
    // Searches getPossibleMoves and not the numbered list, so a play can be accepted here without
    // having a number. Whole collections are compared, so the order of typing does not matter.
    for (const Action& move : state.getPossibleMoves(userSeat_)) {
        if (move.getCollection() == parsed.cards)
            return {move, ""};
    }
    return {std::nullopt, reasonRefused(parsed.cards, state)};
}

// Explains a refusal that read has already made and decides nothing itself. The first test that
// fits gives the message, so their order sets which reason the user sees when several apply.
std::string TerminalTable::reasonRefused(CardCollection cards, const State& state) const {
    const std::string named = cardsText(cards);
    if (state.isPassed(userSeat_))
        return "you passed this round: you may only pass";
    const CardCollection table = state.getWinningCollection();
    const Rules& rules = state.getRules();
    const bool strict = rules.set == RuleSet::Strict;
    if (strict && Checker::is3DoiThong(cards) && table.empty() && !state.isNew())
        return "three pairs may lead only the opening of a deal";
    // Three pairs are let through even where isCombination rejects them, so that a later test can
    // give a closer reason.
    if (!Checker::isCombination(cards, rules.set) && !Checker::is3DoiThong(cards))
        return named + " is not a combination";
    if (!cards.contains(state.getRequiredCollection()))
        return "the opening must include " + cardsText(state.getRequiredCollection());
    // On a lead there is nothing to beat, so the comparison is skipped.
    if (!table.empty() && !Checker::isGreaterThan(cards, table, rules.set))
        return named + " does not beat " + cardsText(table);
    if (!rules.outOnTwos && Checker::goesOutOnTwos(state.getCollection(userSeat_), cards))
        return "you may not go out on twos";
    // The subtraction gives the hand as it would be after the play: 5s from 5s 2s 2h leaves 2s 2h.
    if (Checker::isOnly2AndFoaks(state.getCollection(userSeat_) - cards))
        return named + " would leave you only twos and four-of-a-kinds";
    // Reached when none of the tests above explains the refusal, so the user still gets an answer.
    return named + " is not allowed now";
}

}  // namespace thirteen::cli
