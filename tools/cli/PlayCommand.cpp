// play: the user against three computer seats, in the terminal. The match
// runs through the same controller and frame loop as a headless match; the
// user's seat asks the terminal for its moves, and every play, pass and
// place is shown as its event arrives. Standard input may be a pipe: the end
// of the input ends the match as quit does. Output that cannot be written (a
// reader gone, a full disk) ends it too, as a failure.
#include <unistd.h>

#include <algorithm>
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
// What the game gives a new player, and its smallest stake.
constexpr long long kStartingChips = 20000;
constexpr long long kDefaultStake = 1000;

class TerminalMatch {
public:
    TerminalMatch(const MatchConfig& config, bool seeded, long long stake, std::istream& in, Io& io)
        : config_(config),
          stake_(stake),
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
            if (config_.mode == PointMode::Casino)
                io_.out << "  stake " << stake_ << " chips; you have " << chips_ << '\n';
            const engine::match::DealRecord record = match.playDeal();
            if (match.isStopped())
                break;
            showResult(record, match.controller());
        } while (wantsAnotherDeal());
        io_.out << "\nbye\n";
        return outputFailed_ ? kFailed : kOk;
    }

private:
    void listen() {
        listeners_.addListener<PlayListener>(
            [this](unsigned seat, const CardCollection&, const CardCollection& played,
                   const CardCollection&, bool) {
                table_.setTableOwner(seat);
                if (stopping_)
                    return;
                io_.out << "  " << table_.seatName(seat)
                        << (seat == kUserSeat ? " play " : " plays ") << table_.cardsText(played)
                        << '\n';
            },
            1);
        listeners_.addListener<PassListener>(
            [this](unsigned seat, const CardCollection&) {
                if (stopping_)
                    return;
                io_.out << "  " << table_.seatName(seat)
                        << (seat == kUserSeat ? " pass" : " passes");
                if (seat == kUserSeat && !forcedPass_.empty())
                    io_.out << " (" << forcedPass_ << ')';
                forcedPass_.clear();
                io_.out << '\n';
            },
            1);
        listeners_.addListener<FinishedListener>(
            [this](unsigned seat, PlayerRanking ranking, const CardCollection&) {
                if (stopping_)
                    return;
                io_.out << "  " << table_.seatName(seat) << (seat == kUserSeat ? " are" : " is")
                        << " out: " << TerminalTable::placeName(ranking) << '\n';
            },
            1);
    }

    // What comes from a pipe is echoed, so the transcript reads as typed.
    // The end of the input reads as quit, and so does output that no longer
    // reaches anyone.
    std::string readLine() {
        io_.out << "> " << std::flush;
        outputFailed_ = outputFailed_ || !io_.out;
        std::string line;
        if (outputFailed_ || !std::getline(in_, line))
            return "quit";
        if (!inputIsTerminal_)
            io_.out << line << '\n';
        return line;
    }

    // Quitting stops the match after this move; the move itself is any legal
    // one, and is not shown, since the match ends before anyone sees it.
    Action quit(const std::vector<Action>& moves) {
        stopping_ = true;
        match_->stop();
        return moves.front();
    }

    Action ask(const State& state) {
        const std::vector<Action> moves = TerminalTable::listedMoves(state, kUserSeat);
        if (moves.size() == 1 && moves.front().isPass()) {
            forcedPass_ = state.isPassed(kUserSeat)
                              ? "you passed earlier in this round"
                              : "nothing beats " + table_.cardsText(state.getWinningCollection());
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

    // In the chips mode a seat's points are what it wins or loses per chip
    // of the stake, as at the table.
    long long chipsOf(float points) const {
        return static_cast<long long>(static_cast<double>(stake_) * points);
    }

    void showResult(const engine::match::DealRecord& record, const TarnController& controller) {
        io_.out << "\nend of the deal\n";
        for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
            const auto& result = record.seats[seat];
            io_.out << "  " << table_.seatName(seat) << ": "
                    << TerminalTable::placeName(result.ranking) << ", points " << result.points;
            if (config_.mode == PointMode::Score)
                io_.out << ", total " << controller.getTotalPoints()[seat];
            if (config_.mode == PointMode::Casino)
                io_.out << ", chips " << (result.points >= 0 ? "+" : "") << chipsOf(result.points);
            io_.out << '\n';
        }
        if (config_.mode == PointMode::Casino) {
            chips_ = std::max(0LL, chips_ + chipsOf(record.seats[kUserSeat].points));
            io_.out << "  your chips: " << chips_ << '\n';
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
    long long stake_;
    long long chips_ = kStartingChips;
    HeadlessMatch* match_ = nullptr;
    double speed_;
    TerminalTable table_;
    std::istream& in_;
    bool inputIsTerminal_;
    Io& io_;
    engine::core::StateListenerList listeners_;
    bool stopping_ = false;
    bool outputFailed_ = false;
    std::string forcedPass_;  // why the user's next pass was the only move
};

int runPlay(const std::vector<std::string>& words, Io& io) {
    Arguments args(words, withRulesOption({"mode", "level", "seed", "stake"}), {}, ruleListOption());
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
    const auto stake =
        static_cast<long long>(args.number("stake", 1, 1'000'000'000).value_or(kDefaultStake));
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
    return TerminalMatch(config, seed.has_value(), stake, std::cin, io).run();
}

}  // namespace

const std::vector<Command>& playCommands() {
    static const std::vector<Command> commands{
        {"play", "play a match against three computer seats in the terminal",
         "usage: thirteen-cli play [--mode casino|score] [--level L] [--seed N] [--stake C]\n"
         "                         [--rules strict|standard] [--rule NAME=on|off]...\n"
         "You sit at seat 0 against three computer seats at level L (1..6, default 3).\n"
         "Each turn shows the table, the other seats' cards, passes and places, your hand\n"
         "and your numbered moves. Type cards (10h, Th or 10♥, separated by spaces), the\n"
         "number of a move, pass, hint (what level 5 would play), sort (by rank or by suit)\n"
         "or quit. --seed makes the deals and the computer seats' moves repeat. In the\n"
         "chips mode you start with 20000 chips at a stake of C (default 1000); each deal\n"
         "shows every seat's chips won or lost and your balance. --rules and --rule choose\n"
         "the rules of the match (as for deal).\n",
         runPlay},
    };
    return commands;
}

}  // namespace thirteen::cli
