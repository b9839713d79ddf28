// match, think: the computer seats at work, headless.
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <iomanip>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>

#include "engine/core/Description.h"
#include "engine/core/Random.h"
#include "engine/match/HeadlessMatch.h"
#include "engine/match/MatchStatistics.h"
#include "engine/tarn/StateBuilder.h"
#include "engine/tarn/ai/Ai.h"
#include "engine/tarn/ai/Difficulty.h"
#include "mcts/parallel/PooledMeans.h"
#include "tools/cli/Arguments.h"
#include "tools/cli/ChildProcess.h"
#include "tools/cli/Commands.h"
#include "tools/cli/EventJson.h"
#include "tools/cli/RuleOptions.h"
#include "tools/cli/ThinkOptions.h"

namespace thirteen::cli {

using namespace engine::tarn;
using engine::match::DealRecord;
using engine::match::MatchConfig;
using engine::match::SeatPolicy;

namespace {

// Without --mode the match is a casino one. The callers ignore the returned bool and look at
// args.error() once everything is read.
bool readMode(Arguments& args, PointMode& mode) {
    const std::string text = args.value("mode").value_or("casino");
    if (text == "casino" || text == "score") {
        mode = text == "casino" ? PointMode::Casino : PointMode::Score;
        return true;
    }
    args.fail("bad value '" + text + "' for --mode (casino or score)");
    return false;
}

const char* modeName(PointMode mode) {
    return mode == PointMode::Casino ? "casino" : "score";
}

struct MatchRequest {
    MatchConfig config;
    std::uint64_t deals = 0;
    std::optional<std::uint64_t> seed;
    std::uint64_t jobs = 1;
    bool json = false;
    bool records = false;  // a job's output: one record per line
};

// Leaves the config's seats partly filled when a name is bad; the recorded error keeps such a
// config from being played.
bool readSeats(Arguments& args, MatchConfig& config) {
    auto text = args.value("seats");
    if (!text) {
        args.fail("match needs --seats S0,S1,S2,S3");
        return false;
    }
    std::vector<std::string> names;
    std::stringstream list(*text);
    // "mcts:5,random,random,random" gives four names. An empty name between two commas counts as a
    // name, but nothing is added after a trailing comma, so "random,random,random," gives three.
    for (std::string name; std::getline(list, name, ',');)
        names.push_back(name);
    // The loop below indexes names by seat, so the count has to be right before it runs.
    if (names.size() != kPlayerCount) {
        args.fail("--seats needs four seats, e.g. mcts:5,random,random,random");
        return false;
    }
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        auto policy = SeatPolicy::parse(names[seat]);
        if (!policy) {
            args.fail("unknown seat '" + names[seat] + "' (mcts:1 … mcts:6, random or greedy)");
            return false;
        }
        config.seats[seat] = *policy;
    }
    return true;
}

bool readMatchRequest(Arguments& args, MatchRequest& request) {
    // The result is ignored on purpose of the flow: reading goes on, and the error recorded in
    // args makes the final check fail.
    readSeats(args, request.config);
    readMode(args, request.config.mode);
    request.config.rules = readRules(args);
    // The range starts at 1, so 0 stands only for a number that was not obtained. The separate
    // test below gives an absent option its own message.
    request.deals = args.number("deals", 1, 1000000).value_or(0);
    if (!args.value("deals"))
        args.fail("match needs --deals N");
    request.config.speed = args.real("speed", 0.001, 100).value_or(0.5);
    request.seed = args.number("seed", 0, UINT64_MAX);
    request.jobs = args.number("jobs", 1, 64).value_or(1);
    request.config.rotate = args.flag("rotate");
    request.config.pacing = args.flag("pacing");
    request.json = args.flag("json");
    // Passed by playInJobs() to the child processes; the command's help does not list it.
    request.records = args.flag("records");
    if (!args.positional().empty())
        args.fail("unexpected word '" + args.positional().front() + "'");
    return args.error().empty();
}

// One half of the line format between a job and its parent. recordFromJson() reads the same keys
// and positions, so the two must change together.
Json recordJson(const DealRecord& record) {
    Json seats = Json::array();
    for (const auto& seat : record.seats) {
        seats.push_back({{"policy", seat.policy},
                         {"points", seat.points},
                         {"ranking", static_cast<int>(seat.ranking)}});
    }
    Json decisions = Json::array();
    // Each decision becomes a two-element array, for example [5,12.5] for policy 5 and 12.5 ms.
    for (const auto& [policy, ms] : record.decisions)
        decisions.push_back({policy, ms});
    return {{"seats", seats}, {"decisions", decisions}};
}

DealRecord recordFromJson(const Json& json) {
    DealRecord record;
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        // at() throws on a missing key or index, so a malformed record ends the match through the
        // handler in runMatch() instead of adding made-up points.
        const Json& s = json.at("seats").at(seat);
        record.seats[seat] = {s.at("policy").get<int>(), s.at("points").get<float>(),
                              static_cast<PlayerRanking>(s.at("ranking").get<int>())};
    }
    for (const Json& d : json.at("decisions"))
        record.decisions.emplace_back(d.at(0).get<int>(), d.at(1).get<double>());
    return record;
}

// A line on stderr at most every two seconds, so only long runs show one.
class Progress {
public:
    Progress(std::ostream& err, std::uint64_t total)
        : err_(err), total_(total), start_(Clock::now()) {}
    ~Progress() {
        // On a terminal the progress line is rewritten in place and has no line end, so one is
        // added before other output follows. Elsewhere each line already ended itself.
        if (shown_)
            err_ << (isatty(STDERR_FILENO) ? "\n" : "") << std::flush;
    }
    void dealDone() {
        ++done_;
        const auto now = Clock::now();
        // The last deal passes this test whatever the time, so a run that has shown progress
        // finishes with the full count.
        if (now - lastShown_ < std::chrono::seconds(2) && done_ != total_)
            return;
        // A run that reaches its last deal without having shown a line stays silent.
        if (!shown_ && done_ == total_)
            return;
        lastShown_ = now;
        shown_ = true;
        const double minutes = std::chrono::duration<double>(now - start_).count() / 60;
        // With 40 of 100 deals done in 2 minutes the rate is 20 deals a minute, and the 60 left
        // take 3.0 minutes. The guards here and below avoid a division by zero.
        const double rate = minutes > 0 ? done_ / minutes : 0;
        const double left = rate > 0 ? (total_ - done_) / rate : 0;
        const bool terminal = isatty(STDERR_FILENO);
        // The carriage return goes back to the start of the line on a terminal; in a file or pipe
        // each report gets a line of its own.
        err_ << (terminal ? "\r" : "") << done_ << "/" << total_ << " deals, " << std::fixed
             << std::setprecision(1) << rate << " deals/min, " << left << " min left"
             << (terminal ? "" : "\n") << std::flush;
    }

private:
    using Clock = std::chrono::steady_clock;
    std::ostream& err_;
    std::uint64_t total_;
    std::uint64_t done_ = 0;
    bool shown_ = false;
    Clock::time_point start_;
    // Starting at start_ keeps the first report back for two seconds. Members are initialised in
    // the order they are declared, so start_ has to stay above this one.
    Clock::time_point lastShown_ = start_;
};

std::vector<DealRecord> playHere(const MatchRequest& request, Io& io, Progress* progress) {
    // Seeded before the match is constructed, so that whatever the match draws, from its
    // construction on, follows the seed.
    if (request.seed)
        engine::core::random::injectSeed(*request.seed);
    engine::match::HeadlessMatch match(request.config);
    std::vector<DealRecord> records;
    for (std::uint64_t deal = 0; deal < request.deals; ++deal) {
        records.push_back(match.playDeal());
        // std::endl flushes each record, so a parent process sees a deal as soon as it is finished
        // and its progress count keeps up. A buffered pipe would deliver many at once.
        if (request.records)
            io.out << recordJson(records.back()).dump() << std::endl;
        // Null in a job, where the parent counts the deals.
        if (progress)
            progress->dealDone();
    }
    return records;
}

// Independent matches in child processes: every process has its own
// controller manager, as every game has one.
std::vector<DealRecord> playInJobs(const MatchRequest& request,
                                   const std::vector<std::string>& words, Io& io,
                                   Progress& progress) {
    // Held by pointer because a ChildProcess can be neither copied nor moved, and the vector has
    // to grow.
    std::vector<std::unique_ptr<ChildProcess>> children;
    for (std::uint64_t job = 0; job < request.jobs; ++job) {
        // The remainder goes to the first jobs, one deal each: 10 deals in 4 jobs are split 3, 3,
        // 2, 2.
        const std::uint64_t deals =
            request.deals / request.jobs + (job < request.deals % request.jobs ? 1 : 0);
        // Happens with more jobs than deals: 2 deals in 4 jobs start two children only. A child
        // would also refuse --deals 0.
        if (deals == 0)
            continue;
        // The words come without the command's name, which the dispatcher took off, so it is put
        // back for the child.
        std::vector<std::string> args{"match"};
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string& w = words[i];
            // These options get new values for each child or belong to the parent alone. Written
            // as two words, the option and its value are both skipped; written with "=", the
            // single word is dropped by the test below. The remaining words pass through, so
            // seats, rules and speed are the same in every job.
            if (w == "--jobs" || w == "--deals" || w == "--seed") {
                ++i;
            } else if (w.rfind("--jobs=", 0) != 0 && w.rfind("--deals=", 0) != 0 &&
                       w.rfind("--seed=", 0) != 0 && w != "--json") {
                args.push_back(w);
            }
        }
        args.insert(args.end(), {"--deals", std::to_string(deals), "--records"});
        // Jobs with equal seeds would play the same deals, so each gets its own: seed 7 gives job
        // 0 the seed 7 and job 2 the seed 2000013. A seeded result therefore also depends on the
        // number of jobs.
        if (request.seed)
            args.insert(args.end(), {"--seed", std::to_string(*request.seed + job * 1000003)});
        children.push_back(std::make_unique<ChildProcess>(args));
        if (!children.back()->started())
            throw std::runtime_error("cannot start a job");
    }
    std::vector<DealRecord> records;
    std::vector<bool> open(children.size(), true);
    for (std::size_t running = children.size(); running > 0;) {
        std::vector<pollfd> fds;
        for (std::size_t i = 0; i < children.size(); ++i) {
            // A finished child keeps its place with descriptor -1, which poll() ignores, so that
            // fds[i] still belongs to children[i].
            fds.push_back({open[i] ? children[i]->outputDescriptor() : -1, POLLIN, 0});
        }
        // The outputs are watched together, so no child is held up by a full pipe while another
        // one is being read. After a second without output the loop simply goes round again.
        poll(fds.data(), fds.size(), 1000);
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Any reported event counts, not only POLLIN: a closed pipe may be reported as a
            // hang-up alone, and readLines() has to be called to learn that the output ended.
            if (!open[i] || fds[i].revents == 0)
                continue;
            std::vector<std::string> lines;
            if (!children[i]->readLines(lines)) {
                // The flag is cleared first, but the lines that came with the last read are still
                // handled below.
                open[i] = false;
                --running;
            }
            for (const auto& line : lines) {
                // Records are added as they arrive, so their order across the jobs can differ from
                // run to run.
                records.push_back(recordFromJson(Json::parse(line)));
                progress.dealDone();
            }
        }
    }
    for (auto& child : children) {
        // Waiting starts only after every output has ended, so a child cannot be stuck writing
        // while the parent waits for it. One failed job discards the whole result, since the
        // pooled figures would lack some of its deals.
        if (child->wait() != 0)
            throw std::runtime_error("a job failed");
    }
    (void)io;
    return records;
}

void printStatistics(const MatchRequest& request, const std::vector<DealRecord>& records, Io& io) {
    // Both output forms are made from this one summary, whether the records were played here or
    // came from jobs.
    const auto statistics = engine::match::summarize(request.config, records);
    if (request.json) {
        Json policies = Json::array();
        for (const auto& s : statistics) {
            policies.push_back({{"policy", s.policy},
                                {"seats", s.seats},
                                {"total", s.total},
                                {"mean", s.mean},
                                {"ci95", s.ci95},
                                {"rankings", s.rankings},
                                {"decision_ms", s.decisionMs}});
        }
        io.out << Json{{"deals", records.size()},
                       {"mode", modeName(request.config.mode)},
                       {"policies", policies}}
                      .dump()
               << '\n';
        return;
    }
    io.out << records.size() << " deals, " << modeName(request.config.mode) << ", speed "
           << request.config.speed << (request.config.rotate ? ", seats rotated" : "") << "\n";
    io.out << "policy   seats     total   mean/deal    ±95%   places 1 2 3 4 / 1st-freezing frozen "
              "payer   decision ms\n";
    for (const auto& s : statistics) {
        io.out << std::left << std::setw(9) << s.policy << std::right << std::setw(5) << s.seats
               << std::fixed << std::setprecision(1) << std::setw(10) << s.total
               << std::setprecision(3) << std::setw(12) << s.mean << std::setw(8) << s.ci95
               << "   ";
        // Seven counters follow the heading: places 1 to 4, then a slash before index 4 and the
        // three further outcomes named there.
        for (unsigned r = 0; r < 7; ++r)
            io.out << (r == 4 ? " / " : " ") << s.rankings[r];
        io.out << std::setprecision(1) << "   " << s.decisionMs << "\n";
    }
}

int runMatch(const std::vector<std::string>& words, Io& io) {
    Arguments args(words, withRulesOption({"seats", "deals", "mode", "speed", "seed", "jobs"}),
                   {"rotate", "json", "records", "pacing"}, ruleListOption());
    if (args.wantsHelp())
        return printHelp("match", io);
    MatchRequest request;
    if (!readMatchRequest(args, request))
        return usageError(io, args.error());
    try {
        // A job prints its records and nothing else on standard output, because the parent parses
        // each line as JSON. It returns before any progress or statistics are set up.
        if (request.records) {
            playHere(request, io, nullptr);
            return kOk;
        }
        // Lives inside the try block, so when a job fails its destructor has ended the progress
        // line before the handler prints the error.
        Progress progress(io.err, request.deals);
        // A single job is played in this process, without a child.
        const auto records = request.jobs > 1 ? playInJobs(request, words, io, progress)
                                              : playHere(request, io, &progress);
        printStatistics(request, records, io);
    } catch (const std::exception& error) {
        io.err << "thirteen-cli: " << error.what() << '\n';
        return kFailed;
    }
    return kOk;
}

// What the expert decides by: every root move's play-outs and mean reward
// over all searches.
void printPooledMeans(const std::vector<mcts::SearchFigures<Action>>& figures, Io& io) {
    // Root moves are matched across the searches by their hash, so the figures of one move found
    // by several workers end up in one row.
    const auto moves = mcts::parallel::PooledMeans<Action>::byHash().pool(figures);
    io.out << "pooled play-outs and means:\n";
    for (const auto& move : moves)
        io.out << "  " << move.visits << "  " << mcts::parallel::HigherMean::mean(move) << "  "
               << *move.action << "\n";
}

int runThink(const std::vector<std::string>& words, Io& io) {
    Arguments args(
        words,
        withRulesOption({"seed", "after", "level", "speed", "mode", "position", "search-seed"}), {},
        ruleListOption());
    if (args.wantsHelp())
        return printHelp("think", io);
    PointMode mode = PointMode::Casino;
    // As in the match command, a bad value is only recorded; the check of args.error() below stops
    // the command before anything is dealt.
    readMode(args, mode);
    const Rules rules = readRules(args);
    // Comes before the state is built, so that the deal follows the seed.
    if (auto seed = args.number("seed", 0, UINT64_MAX))
        engine::core::random::injectSeed(*seed);
    const auto after = args.number("after", 0, 1000).value_or(0);
    const auto level = args.number("level", kLowestLevel, kHighestLevel);
    // Tells a missing level apart from a bad one. The level is dereferenced further down without a
    // test, which relies on the return just below.
    if (!args.value("level"))
        args.fail("think needs --level L (1 to 6)");
    const double speed = args.real("speed", 0.001, 100).value_or(0.5);
    const auto searchSeed = args.number("search-seed", 0, UINT32_MAX);
    if (!args.positional().empty())
        args.fail("unexpected word '" + args.positional().front() + "'");
    if (!args.error().empty())
        return usageError(io, args.error());

    State state = StateBuilder(mode, rules).build();
    if (auto path = args.value("position")) {
        PositionFile position = readPosition(*path);
        if (!position.state)
            return usageError(io, position.error);
        // The position replaces the dealt state as a whole, so --mode and --rules have no part in
        // what is searched.
        state = *position.state;
    }
    // The random moves also apply to a position read from a file, and stop early if the deal ends.
    for (std::uint64_t i = 0; i < after && !state.isTerminal(); ++i)
        state.playRandomMove();
    // A finished deal has no move to search, which also covers a position that was already over
    // when it was read.
    if (state.isTerminal())
        return usageError(io, "the deal is over after " + std::to_string(after) + " moves");
    const SeatTiming timing = computeSeatTiming(speed, static_cast<int>(*level));
    // The search time is the shorter of the two timings: with 800 for waiting and 500 for
    // thinking, 500 is passed on.
    Parameter parameter =
        Parameter::forLevel(static_cast<int>(*level), std::min(timing.waiting, timing.thinking));
    // Has to follow forLevel(), as it adjusts the parameter built there, and come before
    // searchMove(), which uses it.
    if (searchSeed)
        useSearchSeed(static_cast<std::uint32_t>(*searchSeed), parameter);
    std::vector<mcts::SearchFigures<Action>> figures;
    // Besides the move, the call fills figures with one entry per search run; everything printed
    // below about workers, votes and means comes from them.
    const Action chosen = searchMove(state, parameter, &figures);

    const unsigned seat = state.getNextPlayerIndex();
    io.out << "seat " << seat << " to move, hand "
           << engine::getDescription(state.getCollection(seat)) << ", table "
           << engine::getDescription(state.getWinningCollection()) << "\n";
    io.out << "budget ";
    if (searchSeed) {
        io.out << "without a time limit (search seed " << *searchSeed << ")";
    } else {
        io.out << parameter.duration << " ms";
    }
    io.out << ": " << parameter.threadCount << " workers x " << parameter.searchCount
           << " searches, at most " << parameter.iterationCount << " iterations each, "
           << (parameter.style == SearchStyle::Expert
                   ? "own points, guided play-outs, pooled visits"
                   : "random play-outs, majority vote")
           << "\n";
    io.out << "chosen: " << chosen << "\n";
    // Keyed by the move's hash, so the votes are listed in hash order and not in the order in
    // which the searches are stored.
    std::map<std::uint64_t, std::pair<Action, unsigned>> votes;
    for (const auto& search : figures) {
        // try_emplace() inserts a move with zero votes the first time and leaves a known one
        // alone; the increment then counts this search. Searches that choose A, B, A end with two
        // votes for A and one for B.
        auto& vote = votes.try_emplace(search.action.hash(), search.action, 0).first->second;
        ++vote.second;
        io.out << "  worker " << search.worker << ": " << search.iterations << " iterations, "
               << search.nodes << " nodes, widest " << search.widestNode << ", chosen "
               << search.chosenVisits << " visits at " << search.chosenWinRate;
        // Times differ from run to run; a seeded run prints only what repeats.
        if (!searchSeed)
            io.out << ", " << search.microseconds / 1000.0 << " ms";
        io.out << " -> " << search.action << "\n";
    }
    // Without any search there are no votes either, and the list that follows is empty.
    io.out << "searches run: " << figures.size()
           << (figures.empty() ? " (the only legal move needs no search)" : "") << "\nvotes:\n";
    for (const auto& [hash, vote] : votes)
        io.out << "  " << vote.second << "  " << vote.first << "\n";
    // The expert style decides by pooled visits and not by majority, so the votes alone would not
    // explain its choice.
    if (parameter.style == SearchStyle::Expert)
        printPooledMeans(figures, io);
    return kOk;
}

}  // namespace

const std::vector<Command>& matchCommands() {
    static const std::vector<Command> commands{
        {"match", "play a match between computer seats and yardsticks",
         "usage: thirteen-cli match --seats S0,S1,S2,S3 --deals N [--mode casino|score] [--speed "
         "X]\n"
         "                          [--seed N] [--rotate] [--jobs J] [--pacing] [--json]\n"
         "                          [--rules strict|standard] [--rule NAME=on|off]...\n"
         "A seat is mcts:L (difficulty 1..6, thinking at speed X, default 0.5), random or greedy.\n"
         "--rotate moves every policy one seat on after each deal; --jobs plays J independent\n"
         "matches in parallel and pools them; --pacing holds turns back as the table does.\n"
         "Prints per policy: total points, mean per deal with its 95% interval, places, and the\n"
         "mean decision time. --json prints the same as one object. --rules and --rule choose\n"
         "the rules the match is played under (as for deal).\n",
         runMatch},
        {"think", "search one move and show the search's figures",
         "usage: thirteen-cli think --level L [--seed N] [--after K] [--speed X] [--mode "
         "casino|score]\n"
         "                          [--position FILE] [--search-seed N] [--rules "
         "strict|standard]\n"
         "                          [--rule NAME=on|off]...\n"
         "Deals (seeded), or reads the position in FILE (the deal's key/value map as one JSON\n"
         "object, as the save file stores it), plays K random moves, then searches for the seat\n"
         "to move at level L (1..6) and prints the move chosen, every search's iterations, tree\n"
         "size and chosen move, and the votes. --search-seed makes every worker's random\n"
         "choices repeat and lets each search run its level's iterations whatever the clock.\n"
         "--rules and --rule choose the rules of the dealt deal (a position keeps its own).\n",
         runThink},
    };
    return commands;
}

}  // namespace thirteen::cli
