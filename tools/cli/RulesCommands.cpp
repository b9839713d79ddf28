// kind, beats, moves: the rules on cards given on the command line.
#include <ostream>

#include "engine/core/Description.h"
#include "engine/tarn/CardText.h"
#include "engine/tarn/Checker.h"
#include "engine/tarn/Generator.h"
#include "tools/cli/Arguments.h"
#include "tools/cli/Commands.h"
#include "tools/cli/RuleOptions.h"

namespace thirteen::cli {

using engine::tarn::CardCollection;
using engine::tarn::Checker;

namespace {

// Parses one group of cards, at most a hand's worth.
bool readCards(const std::string& text, const char* what, CardCollection& cards,
               std::string& error) {
    // The caller's cards are assigned only at the end, so a refused group leaves them as they were
    // and fills error instead.
    engine::tarn::ParsedCards parsed = engine::tarn::parseCards(text);
    if (!parsed.error.empty()) {
        error = parsed.error;
        return false;
    }
    if (parsed.cards.size() > engine::tarn::kHandSize) {
        error = std::string(what) + " has more than 13 cards";
        return false;
    }
    cards = parsed.cards;
    return true;
}

// The space after each word keeps cards of neighbouring words apart: "3s" and "4s 5s" become "3s
// 4s 5s ". No words give an empty text.
std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& word : words)
        text += word + ' ';
    return text;
}

int runKind(const std::vector<std::string>& words, Io& io) {
    Arguments args(words, withRulesOption({}), {}, ruleListOption());
    // Help is answered before the errors are looked at, so it wins over a mistake that Arguments
    // has recorded.
    if (args.wantsHelp())
        return printHelp("kind", io);
    // Has to run before the error test below, because bad rule names and values are added to the
    // same args.error().
    const engine::tarn::Rules rules = readRules(args);
    if (!args.error().empty())
        return usageError(io, args.error());
    // The words go straight to parseCards, so the hand-size limit of readCards does not apply to
    // this command.
    engine::tarn::ParsedCards parsed = engine::tarn::parseCards(args.positional());
    if (!parsed.error.empty())
        return usageError(io, parsed.error);
    io.out << engine::tarn::kindName(parsed.cards, rules.set) << '\n';
    return kOk;
}

int runBeats(const std::vector<std::string>& words, Io& io) {
    Arguments args(words, withRulesOption({}), {}, ruleListOption());
    if (args.wantsHelp())
        return printHelp("beats", io);
    const engine::tarn::Rules rules = readRules(args);
    if (!args.error().empty())
        return usageError(io, args.error());
    // Each group must arrive as one word: "5s 5c" "7s 7c" in quotes makes two, while the same
    // cards without quotes make four and are refused.
    if (args.positional().size() != 2)
        return usageError(io, "beats needs TABLE and PLAY (quote each group)");
    CardCollection table, play;
    std::string error;
    // TABLE is read first and a failure there skips PLAY, so error holds the message for the first
    // bad group.
    if (!readCards(args.positional()[0], "TABLE", table, error) ||
        !readCards(args.positional()[1], "PLAY", play, error)) {
        return usageError(io, error);
    }
    // The groups share one deck, so a card in both is a mistake. With several shared cards only
    // the lowest is named.
    if (!(table & play).empty())
        return usageError(
            io, "duplicate card '" + engine::getDescription((table & play).lowest()) + "'");
    // The play comes first and the table second; swapping them would ask the opposite question.
    io.out << (Checker::isGreaterThan(play, table, rules.set) ? "yes" : "no") << '\n';
    return kOk;
}

int runMoves(const std::vector<std::string>& words, Io& io) {
    Arguments args(words, withRulesOption({"table"}), {"complete"}, ruleListOption());
    if (args.wantsHelp())
        return printHelp("moves", io);
    const engine::tarn::Rules rules = readRules(args);
    if (!args.error().empty())
        return usageError(io, args.error());
    CardCollection hand, table;
    std::string error;
    // The hand may be typed as one quoted word or as many, since joined makes one text of them. A
    // missing --table reads as an empty text, which leaves the table empty and means leading.
    if (!readCards(joined(args.positional()), "HAND", hand, error) ||
        !readCards(args.value("table").value_or(""), "TABLE", table, error)) {
        return usageError(io, error);
    }
    // readCards sets only an upper limit, so the empty hand is refused here. An empty table is a
    // normal case and gets no such test.
    if (hand.empty())
        return usageError(io, "HAND has no cards");
    if (!(table & hand).empty()) {
        return usageError(
            io, "duplicate card '" + engine::getDescription((table & hand).lowest()) + "'");
    }
    // The generator hands over a pass as an empty collection. Lines are written as the candidates
    // arrive, so the output keeps the generator's order.
    auto print = [&io](const CardCollection& c) {
        io.out << (c.empty() ? "PASS" : engine::getDescription(c)) << '\n';
    };
    engine::tarn::Generator generator(hand, table, rules.set);
    // The two modes are told apart by the type of the tag, so the flag has to choose between two
    // calls and cannot be passed on as a value.
    if (args.flag("complete")) {
        generator.findLegalMoves(print, engine::tarn::find_all_tag{});
    } else {
        generator.findLegalMoves(print, engine::tarn::find_optimized_tag{});
    }
    return kOk;
}

}  // namespace

const std::vector<Command>& rulesCommands() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Command> commands{
        {"kind", "what kind of combination some cards are",
         "usage: thirteen-cli kind CARDS [--rules strict|standard] [--rule NAME=on|off]...\n"
         "Prints single, pair, triple, four, sequence, three-pairs or none (the standard rules\n"
         "also four-pairs, five-pairs and six-pairs).\n"
         "Cards: 3♠ 10♥ 2♦ or 3s 10h 2d (also Th), separated by spaces or commas.\n",
         runKind},
        {"beats", "whether a play may be played on the table",
         "usage: thirteen-cli beats TABLE PLAY [--rules strict|standard] [--rule "
         "NAME=on|off]...\n"
         "Prints yes when PLAY may be played on TABLE, otherwise no. Quote each group: beats \"5s "
         "5c\" \"7s 7c\".\n",
         runBeats},
        {"moves", "the candidate plays of a hand",
         "usage: thirteen-cli moves HAND [--table CARDS] [--complete] [--rules strict|standard]\n"
         "       [--rule NAME=on|off]...\n"
         "Prints the move generator's candidates for HAND, one per line in delivery order: PASS "
         "for\n"
         "passing, otherwise the cards. Leading when there is no --table. --complete lists every\n"
         "combination (the selection aids' mode) instead of the pruned mode of the computer "
         "seats.\n"
         "--rules picks the rule set (strict, the default, or standard); --rule turns a switch on "
         "or\n"
         "off: instant-wins (off), first-lead-3s (on), out-on-twos (on).\n",
         runMoves},
    };
    return commands;
}

}  // namespace thirteen::cli
