// play: the user against three computer seats, in the terminal. The match
// runs through the same controller and frame loop as a headless match; the
// user's seat asks the terminal for its moves, and every play, pass and
// place is shown as its event arrives. Standard input may be a pipe: the end
// of the input ends the match as quit does.
#include <unistd.h>

#include <iostream>
#include <ostream>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/StateListenerList.h"
#include "engine/match/HeadlessMatch.h"
#include "engine/tarn/StateEvents.h"
#include "engine/tarn/ai/Ai.h"
#include "engine/tarn/ai/Difficulty.h"
#include "mcts/ShuffleGenerator.h"
#include "tools/cli/Arguments.h"
#include "tools/cli/Commands.h"
#include "tools/cli/RuleOptions.h"
#include "tools/cli/TerminalTable.h"

namespace thirteen::cli {

using namespace engine::tarn;
using engine::match::HeadlessMatch;
using engine::match::MatchConfig;
using engine::match::SeatPolicy;

namespace {

constexpr unsigned kUserSeat = 0;
constexpr int kHintLevel = 5;
constexpr double kTableSpeed = 0.5;
// With a seed the computer seats must repeat their moves: a thinking time
// this long never cuts a search short.
constexpr double kRepeatableSpeed = 1000;

class TerminalMatch {
public:
    TerminalMatch(const MatchConfig& config, bool seeded, std::istream& in, Io& io)
        : config_(config),
          speed_(seeded ? kRepeatableSpeed : kTableSpeed),
          table_(kUserSeat, TerminalTable::localeIsUtf8()),
          in_(in),
          inputIsTerminal_(&in == &std::cin && isatty(STDIN_FILENO)),
          io_(io) {
        config_.speed = speed_;
        config_.askHuman = [this](unsigned, const State& state) { return ask(state); };
        listen();
    }

    int run() {
        HeadlessMatch match(config_);
        match_ = &match;
        do {
            io_.out << "\nnew deal\n";
            const engine::match::DealRecord record = match.playDeal();
            if (match.isStopped())
                break;
            showResult(record, match.controller());
        } while (wantsAnotherDeal());
        io_.out << "\nbye\n";
        return kOk;
    }

private:
    void listen() {
        listeners_.addListener<PlayListener>(
            [this](unsigned seat, const CardCollection&, const CardCollection& played,
                   const CardCollection&, bool) {
                table_.setTableOwner(seat);
                io_.out << "  " << table_.seatName(seat)
                        << (seat == kUserSeat ? " play " : " plays ") << table_.cardsText(played)
                        << '\n';
            },
            1);
        listeners_.addListener<PassListener>(
            [this](unsigned seat, const CardCollection&) {
                io_.out << "  " << table_.seatName(seat)
                        << (seat == kUserSeat ? " pass" : " passes") << '\n';
            },
            1);
        listeners_.addListener<FinishedListener>(
            [this](unsigned seat, PlayerRanking ranking, const CardCollection&) {
                io_.out << "  " << table_.seatName(seat) << (seat == kUserSeat ? " are" : " is")
                        << " out: " << TerminalTable::placeName(ranking) << '\n';
            },
            1);
    }

    // What comes from a pipe is echoed, so the transcript reads as typed.
    // The end of the input reads as quit.
    std::string readLine() {
        io_.out << "> " << std::flush;
        std::string line;
        if (!std::getline(in_, line))
            return "quit";
        if (!inputIsTerminal_)
            io_.out << line << '\n';
        return line;
    }

    // Quitting stops the match after this move; the move itself is any legal
    // one, since the match ends before anyone sees it.
    Action quit(const std::vector<Action>& moves) {
        match_->stop();
        return moves.front();
    }

    Action ask(const State& state) {
        const std::vector<Action> moves = TerminalTable::listedMoves(state, kUserSeat);
        if (moves.size() == 1 && moves.front().isPass()) {
            io_.out << "  (nothing to play: you pass)\n";
            return moves.front();
        }
        io_.out << '\n' << table_.describe(state, moves);
        for (;;) {
            const std::string line = readLine();
            const std::string word = line.substr(0, line.find_last_not_of(" \t\r") + 1);
            if (word == "quit")
                return quit(moves);
            if (word == "sort") {
                table_.toggleOrder();
                io_.out << "  your hand: " << table_.handText(state.getCollection(kUserSeat))
                        << '\n';
                continue;
            }
            if (word == "hint") {
                io_.out << "  hint: " << moveText(hint(state)) << '\n';
                continue;
            }
            TerminalTable::Reading reading = table_.read(line, state, moves);
            if (reading.move)
                return *reading.move;
            io_.out << "  " << reading.reason << '\n';
        }
    }

    Action hint(const State& state) const {
        const SeatTiming timing = computeSeatTiming(speed_, kHintLevel);
        return searchMove(state, Parameter::forLevel(kHintLevel, timing.thinking));
    }

    std::string moveText(const Action& move) const {
        return move.isPass() ? "pass" : table_.cardsText(move.getCollection());
    }

    void showResult(const engine::match::DealRecord& record,
                    const TarnController& controller) const {
        io_.out << "\nend of the deal\n";
        for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
            const auto& result = record.seats[seat];
            io_.out << "  " << table_.seatName(seat) << ": "
                    << TerminalTable::placeName(result.ranking) << ", points " << result.points;
            if (config_.mode == PointMode::Score)
                io_.out << ", total " << controller.getTotalPoints()[seat];
            io_.out << '\n';
        }
    }

    bool wantsAnotherDeal() {
        io_.out << "next deal? (enter to deal, quit to stop)\n";
        for (;;) {
            const std::string line = readLine();
            if (line.find_first_not_of(" \t\r") == std::string::npos)
                return true;
            if (line.rfind("quit", 0) == 0)
                return false;
            io_.out << "  press enter for the next deal, or type quit\n";
        }
    }

    MatchConfig config_;
    HeadlessMatch* match_ = nullptr;
    double speed_;
    TerminalTable table_;
    std::istream& in_;
    bool inputIsTerminal_;
    Io& io_;
    engine::core::StateListenerList listeners_;
};

int runPlay(const std::vector<std::string>& words, Io& io) {
    Arguments args(words, withRulesOption({"mode", "level", "seed"}), {}, ruleListOption());
    if (args.wantsHelp())
        return printHelp("play", io);
    MatchConfig config;
    config.rules = readRules(args);
    const std::string mode = args.value("mode").value_or("casino");
    if (mode != "casino" && mode != "score")
        args.fail("bad value '" + mode + "' for --mode (casino or score)");
    config.mode = mode == "score" ? PointMode::Score : PointMode::Casino;
    const int level =
        static_cast<int>(args.number("level", kLowestLevel, kHighestLevel).value_or(3));
    const auto seed = args.number("seed", 0, UINT32_MAX);
    if (!args.positional().empty())
        args.fail("unexpected word '" + args.positional().front() + "'");
    if (!args.error().empty())
        return usageError(io, args.error());
    if (seed) {
        engine::core::random::injectSeed(*seed);
        mcts::ShuffleGenerator::seed(static_cast<std::uint32_t>(*seed));
    }
    config.seats.fill(SeatPolicy{SeatPolicy::Kind::Mcts, level});
    config.seats[kUserSeat] = SeatPolicy{SeatPolicy::Kind::Human, 0};
    return TerminalMatch(config, seed.has_value(), std::cin, io).run();
}

}  // namespace

const std::vector<Command>& playCommands() {
    static const std::vector<Command> commands{
        {"play", "play a match against three computer seats in the terminal",
         "usage: thirteen-cli play [--mode casino|score] [--level L] [--seed N]\n"
         "                         [--rules strict|standard] [--rule NAME=on|off]...\n"
         "You sit at seat 0 against three computer seats at level L (1..6, default 3).\n"
         "Each turn shows the table, the other seats' cards, passes and places, your hand\n"
         "and your numbered moves. Type cards (10h, Th or 10♥, separated by spaces), the\n"
         "number of a move, pass, hint (what level 5 would play), sort (by rank or by suit)\n"
         "or quit. --seed makes the deals and the computer seats' moves repeat. --rules and\n"
         "--rule choose the rules of the match (as for deal).\n",
         runPlay},
    };
    return commands;
}

}  // namespace thirteen::cli
