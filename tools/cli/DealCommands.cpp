// deal, playout: seeded deals and random play-outs of a first deal.
#include <ostream>

#include "engine/core/Description.h"
#include "engine/core/Random.h"
#include "engine/tarn/StateBuilder.h"
#include "tools/cli/Arguments.h"
#include "tools/cli/Commands.h"
#include "tools/cli/EventJson.h"
#include "tools/cli/RuleOptions.h"

namespace thirteen::cli {

using namespace engine::tarn;

namespace {

// The defaults stand when an option is absent: casino mode, the rules of a plain Rules{} and text
// output. runDeal and runPlayout share this struct and its reader, but only runPlayout looks at
// json.
struct DealOptions {
    PointMode mode = PointMode::Casino;
    Rules rules;
    bool json = false;
};

// Reads --seed and --mode; a seed makes the deal and the play-out repeat.
bool readDealOptions(Arguments& args, DealOptions& options) {
    // The generator is seeded here, while the options are still being read, because both commands
    // build the state right afterwards and the deal has to come from the seeded generator. Without
    // --seed nothing is injected.
    if (auto seed = args.number("seed", 0, UINT64_MAX))
        engine::core::random::injectSeed(*seed);
    if (auto mode = args.value("mode")) {
        if (*mode == "casino") {
            options.mode = PointMode::Casino;
        } else if (*mode == "score") {
            options.mode = PointMode::Score;
        } else {
            // A bad mode does not stop the reading. The remaining options are still read, and the
            // check of args.error() at the end decides whether the command goes on.
            args.fail("bad value '" + *mode + "' for --mode (casino or score)");
        }
    }
    options.rules = readRules(args);
    options.json = args.flag("json");
    if (!args.positional().empty())
        args.fail("unexpected word '" + args.positional().front() + "'");
    return args.error().empty();
}

// Gives back the same words that --mode accepts, so a printed mode can be passed in again.
const char* modeName(PointMode mode) {
    return mode == PointMode::Casino ? "casino" : "score";
}

// Only rules other than today's are named, so today's output stays as it was.
void printRules(const State& state, std::ostream& out) {
    // A default-constructed Rules is the yardstick, so the line also stays away when the user
    // spells out options that amount to the defaults.
    if (state.getRules() != Rules{})
        out << "rules: " << state.getRules().describe() << '\n';
}

void printInstantWin(const State& state, std::ostream& out) {
    // kNoPlayer means that no hand won as dealt; nothing is printed then.
    if (state.getInstantWinner() != kNoPlayer) {
        out << "instant win: seat " << state.getInstantWinner() << " ("
            << InstantWins::name(state.getInstantWin()) << ")\n";
    }
}

void printHands(const State& state, std::ostream& out) {
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        out << "seat " << seat << ": " << engine::getDescription(state.getCollection(seat)) << '\n';
    }
}

int runDeal(const std::vector<std::string>& words, Io& io) {
    Arguments args(words, withRulesOption({"seed", "mode"}), {}, ruleListOption());
    if (args.wantsHelp())
        return printHelp("deal", io);
    DealOptions options;
    if (!readDealOptions(args, options))
        return usageError(io, args.error());
    // Must come after readDealOptions, which fills the options and injects the seed.
    State state = StateBuilder(options.mode, options.rules).build();
    printRules(state, io.out);
    printHands(state, io.out);
    io.out << "leads: seat " << state.getNextPlayerIndex() << '\n';
    printInstantWin(state, io.out);
    return kOk;
}

// The move playRandomMove makes for the seat to move, found on a copy so the
// real deal can apply it with its events.
Action randomMove(const State& state) {
    // The copy takes the random move, so the caller's state stays as it was and can still apply
    // the same move itself.
    State probe = state;
    probe.playRandomMove();
    // Read from the original state, not from the probe, whose turn may have passed to another seat
    // with the move.
    const unsigned seat = state.getNextPlayerIndex();
    // The exclusive or keeps the cards that are in just one of the two hands, which are the cards
    // played. A hand of 3♠ 4♠ 9♥ that becomes 4♠ 9♥ yields 3♠. A pass leaves the hand unchanged,
    // so the result is an empty collection.
    return Action{state.getCollection(seat) ^ probe.getCollection(seat)};
}

int runPlayout(const std::vector<std::string>& words, Io& io) {
    Arguments args(words, withRulesOption({"seed", "mode"}), {"json"}, ruleListOption());
    if (args.wantsHelp())
        return printHelp("playout", io);
    DealOptions options;
    if (!readDealOptions(args, options))
        return usageError(io, args.error());

    State state = StateBuilder(options.mode, options.rules).build();
    // Saved before the loop, since the next player changes as moves are applied and the result
    // names the seat that led.
    const unsigned first = state.getNextPlayerIndex();
    Json hands = Json::array();
    // The hands are copied as dealt; after the loop the state holds only what is left of them.
    for (unsigned seat = 0; seat < kPlayerCount; ++seat)
        hands.push_back(cardsJson(state.getCollection(seat)));
    Json moves = Json::array();
    Json events = Json::array();
    if (!options.json) {
        io.out << "mode: " << modeName(options.mode) << '\n';
        printRules(state, io.out);
        printHands(state, io.out);
        io.out << "leads: seat " << state.getNextPlayerIndex() << '\n';
        printInstantWin(state, io.out);
    }
    // Four seats of thirteen cards end long before this; it only guards a fault.
    for (unsigned count = 0; !state.isTerminal() && count < 1000; ++count) {
        // Taken before applyAction, which moves the turn on, so that the move is recorded under
        // the seat that made it.
        const unsigned seat = state.getNextPlayerIndex();
        const Action move = randomMove(state);
        // A fresh list for each move keeps its events apart from those of earlier moves, so they
        // print directly under it.
        engine::core::EventList appended;
        state.applyAction(move, &appended);
        moves.push_back(Json{{"seat", seat}, {"cards", cardsJson(move.getCollection())}});
        if (!options.json) {
            io.out << "seat " << seat
                   << (move.isPass() ? " passes"
                                     : " plays " + engine::getDescription(move.getCollection()))
                   << '\n';
        }
        for (const auto& event : appended) {
            // The event is converted once and the text line is made from that JSON, so both output
            // forms carry the same fields.
            Json json = eventJson(*event);
            if (!options.json)
                io.out << "  event " << eventText(json) << '\n';
            // The object is moved away here, so the text line above has to be printed first.
            events.push_back(std::move(json));
        }
    }
    Json rankings = Json::array();
    Json points = Json::array();
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        rankings.push_back(static_cast<int>(state.getRanking(seat)));
        points.push_back(state.getPoints(seat));
    }
    if (options.json) {
        // Json is an ordered type: the keys come out in the order they are added here and below.
        Json result{{"mode", modeName(options.mode)}, {"first", first}};
        // The instant win is nested under the rules check, so a run under the default rules has
        // neither key.
        if (options.rules != Rules{}) {
            result["rules"] = options.rules.describe();
            if (state.getInstantWinner() != kNoPlayer)
                result["instant_win"] = InstantWins::name(state.getInstantWin());
        }
        result["hands"] = hands;
        result["moves"] = moves;
        result["events"] = events;
        result["rankings"] = rankings;
        result["points"] = points;
        io.out << result.dump() << '\n';
    } else {
        io.out << "rankings: " << rankings.dump() << '\n' << "points: " << points.dump() << '\n';
    }
    return kOk;
}

}  // namespace

// The table is a static local because allCommands() in Dispatch.cpp keeps pointers to its
// elements; they stay valid until the program ends.
const std::vector<Command>& dealCommands() {
    static const std::vector<Command> commands{
        {"deal", "shuffle and deal the first deal of a match",
         "usage: thirteen-cli deal [--seed N] [--mode casino|score] [--rules strict|standard]\n"
         "       [--rule NAME=on|off]...\n"
         "Prints the four hands and the seat that leads. --seed makes the deal repeatable.\n"
         "With instant wins on, a hand that wins as dealt is reported: instant win: seat N "
         "(KIND).\n"
         "--rules picks the rule set (strict, the default, or standard); --rule turns a switch on "
         "or\n"
         "off: instant-wins (off), first-lead-3s (on), out-on-twos (on).\n",
         runDeal},
        {"playout", "play a first deal to its end with random moves",
         "usage: thirteen-cli playout [--seed N] [--mode casino|score] [--json] [--rules "
         "strict|standard]\n"
         "       [--rule NAME=on|off]...\n"
         "Every seat moves at random; prints each move, each event, the rankings and the points.\n"
         "--json prints one object: mode, first, hands, moves, events, rankings, points.\n",
         runPlayout},
    };
    return commands;
}

}  // namespace thirteen::cli
