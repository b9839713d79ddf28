/*
 * Feeds word lists to the command line and compares the exit status, the printed text and the
 * error text. Status 0 goes with an answer, 2 with refused input and 1 with output that cannot be
 * written. Most tests walk a table of rows: answers are compared whole, while refusals are matched
 * by a fragment of their message. Where a test compares two runs, the seed in the words is what
 * makes them repeatable.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "CliRun.h"

namespace thirteen::cli {
namespace {

TEST(CliTest, Answers) {
    // The rows without rules options pin the default rules. 3♠ 3♣ is a pair but 5♠ 5♦ is not, and
    // 9♣ is beaten by 10♣, K♣ and 2♠ but not by 10♦ or 10♠. Cards may be split over words, blanks
    // or commas, and letters may be in either case.
    struct Case {
        std::vector<std::string> words;
        const char* out;
    } cases[] = {
        {{"kind", "3s", "4s", "5s"}, "sequence\n"},
        {{"kind", "3♠ 4♠ 5♠"}, "sequence\n"},
        {{"kind", "3s,3c"}, "pair\n"},
        {{"kind", "Th Tc TD ts"}, "four\n"},
        {{"kind", "5s 5d"}, "none\n"},
        {{"kind", "3s 3d 4c 4h 5s 5c"}, "three-pairs\n"},
        {{"kind", "2S 2c 2h"}, "triple\n"},
        {{"kind", "Ah"}, "single\n"},
        {{"beats", "5s 5c", "7s 7c"}, "yes\n"},
        {{"beats", "9c", "10s"}, "no\n"},
        {{"beats", "2♦", "3s 3c 3d 3h"}, "yes\n"},
        {{"moves", "2s 10c 10d Kc", "--table", "9c"}, "PASS\n2♠\nK♣\n10♣\n"},
        {{"moves", "5s 5c"}, "5♠ 5♣\n"},
        {{"moves", "5s", "5c", "--complete"}, "5♠\n5♣\n5♠ 5♣\n"},
        {{"moves", "8d 8h 9s 9c 2d 2h", "--table=5s 5c"}, "PASS\n9♠ 9♣\n2♦ 2♥\n"},
    };
    for (const auto& c : cases) {
        // The trace reads the second word, so a row here needs at least two words.
        SCOPED_TRACE(c.words[0] + " " + c.words[1]);
        Result r = run(c.words);
        EXPECT_EQ(r.status, 0) << r.err;
        // The whole text is compared, so the order of the moves and the final newline count as
        // well.
        EXPECT_EQ(r.out, c.out);
    }
}

TEST(CliTest, BadInputIsRefusedWithOneLine) {
    // A card repeated within one group is reported as typed, '3s', while one repeated across two
    // groups is reported with its suit sign, '5♠'. The hand that is too large holds all thirteen
    // spades plus 3♣, which is 14 cards. Seeds with a leading blank are refused even when a number
    // follows.
    struct Case {
        std::vector<std::string> words;
        const char* message;
        const char* why;
    } cases[] = {
        {{"kind", "Xs"}, "unknown card 'Xs'", "no such rank"},
        {{"kind", "3x"}, "unknown card '3x'", "no such suit"},
        {{"kind", "3s 3s"}, "duplicate card '3s'", "a card twice"},
        {{"beats", "5s"}, "beats needs TABLE and PLAY", "one group only"},
        {{"beats", "5s", "5s"}, "duplicate card '5♠'", "the same card on both sides"},
        {{"moves", "5s", "--table", "5s"},
         "duplicate card '5♠'",
         "a card in hand and on the table"},
        {{"moves", "5s", "--bogus"}, "unknown option --bogus", "not an option"},
        {{"moves", "5s", "--table"}, "option --table needs a value", "missing value"},
        {{"moves", "3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 2s 3c"},
         "HAND has more than 13 cards",
         "too many"},
        {{"deal", "--seed", "x"}, "bad value 'x' for --seed", "not a number"},
        {{"deal", "--seed", "-3"}, "bad value '-3' for --seed", "negative"},
        {{"deal", "--seed", " -1"}, "bad value ' -1' for --seed", "negative behind a blank"},
        {{"deal", "--seed", " 7"}, "bad value ' 7' for --seed", "a leading blank"},
        {{"deal", "--seed", "3", "--seed=4"}, "option --seed is given twice", "two values"},
        {{"moves", "5s", "--complete", "--complete"},
         "option --complete is given twice",
         "a flag twice"},
        {{"moves", ""}, "HAND has no cards", "no cards at all"},
        {{"moves"}, "HAND has no cards", "no hand given"},
        {{"deal", "--mode", "poker"}, "bad value 'poker' for --mode", "no such mode"},
        {{"playout", "extra"}, "unexpected word 'extra'", "stray word"},
        {{"dance"}, "unknown command 'dance'", "no such command"},
    };
    for (const auto& c : cases) {
        // The reason serves as the trace because some rows have a single word.
        SCOPED_TRACE(c.why);
        Result r = run(c.words);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Counting newlines makes sure that one fault gives one line, without a usage text after
        // it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(CliTest, HelpEverywhere) {
    for (const char* command : {"kind", "beats", "moves", "deal", "playout"}) {
        SCOPED_TRACE(command);
        // Help that was asked for goes to standard output with status 0; calling the program with
        // no words at all, checked below, is a usage error with status 2.
        Result r = run({command, "--help"});
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find(std::string("usage: thirteen-cli ") + command), std::string::npos);
    }
    EXPECT_EQ(run({"--help"}).status, 0);
    EXPECT_EQ(run({}).status, 2);
}

TEST(CliTest, SeededDealsRepeat) {
    Result a = run({"deal", "--seed", "11"});
    // The mode must not change the cards or the printed text of a deal, so both outputs have to
    // match to the byte.
    Result b = run({"deal", "--seed", "11", "--mode", "score"});
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out.find("leads: seat "), std::string::npos);
    // Without this check a deal that ignored its seed would pass the comparison above.
    EXPECT_NE(a.out, run({"deal", "--seed", "12"}).out);
}

TEST(CliTest, PlayoutJson) {
    Result r = run({"playout", "--seed", "5", "--mode", "score", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["mode"], "score");
    // Stops here on a wrong number of hands; four seats mean four hands, four rankings and four
    // points.
    ASSERT_EQ(json["hands"].size(), 4u);
    EXPECT_EQ(json["rankings"].size(), 4u);
    EXPECT_EQ(json["points"].size(), 4u);
    const unsigned first = json["first"];
    // The seat named as first must also be the one that makes the first move.
    EXPECT_EQ(json["moves"][0]["seat"], first);
    EXPECT_EQ(json["events"][0]["id"], 3);
    EXPECT_EQ(json["events"].back()["id"], 7);
    // Every card dealt is played exactly once or is left in a hand at the end.
    std::set<std::string> played;
    // The insertion fails for a card seen before, so a card played twice is caught. Fewer than 52
    // may be played, since cards can be left in hands.
    for (const auto& move : json["moves"]) {
        for (const auto& card : move["cards"])
            EXPECT_TRUE(played.insert(card.get<std::string>()).second);
    }
    EXPECT_LE(played.size(), 52u);
    // A second run with the same seed must give the same JSON to the byte, moves and events
    // included.
    EXPECT_EQ(r.out, run({"playout", "--seed", "5", "--mode", "score", "--json"}).out);
}

TEST(CliTest, MatchReportsEveryPolicy) {
    Result r = run({"match", "--seats", "greedy,random,greedy,random", "--deals", "20", "--mode",
                    "score", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["deals"], 20);
    EXPECT_EQ(json["mode"], "score");
    // Four seats share two policies, so the report has one entry per policy, not one per seat, and
    // each entry counts two seats.
    ASSERT_EQ(json["policies"].size(), 2u);
    unsigned places = 0;
    for (const auto& policy : json["policies"]) {
        EXPECT_EQ(policy["seats"], 2);
        for (unsigned count : policy["rankings"])
            places += count;
    }
    // Each deal hands out four places: 20 deals times 4 seats gives 80 over both policies.
    EXPECT_EQ(places, 80u);
    // Rows that must be refused: no seats, three seats instead of four, a policy setting that is
    // not accepted, no number of deals, zero deals, and think with its level missing or out of
    // range.
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"match", "--deals", "3"},
             {"match", "--seats", "greedy,random,random", "--deals", "3"},
             {"match", "--seats", "mcts:7,random,random,random", "--deals", "3"},
             {"match", "--seats", "greedy,random,random,random"},
             {"match", "--seats", "greedy,random,random,random", "--deals", "0"},
             {"think", "--seed", "1"},
             {"think", "--level", "9"},
         }) {
        Result bad = run(words);
        EXPECT_EQ(bad.status, 2) << words[1];
        EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
    }
}

TEST(CliTest, OutputThatCannotBeWrittenFailsTheCommand) {
    const std::vector<std::vector<std::string>> commands = {
        {"kind", "3s", "4s", "5s"},
        {"moves", "2s 10c 10d Kc", "--table", "9c"},
        {"deal", "--seed", "7"},
        {"playout", "--seed", "7", "--json"},
        {"--help"},
        {"deal", "--help"},
    };
    // The rows cover plain answers, JSON and both kinds of help, since a lost write must be
    // noticed whichever of them prints.
    for (const auto& words : commands) {
        SCOPED_TRACE(words[0] + " " + words.back());
        Result r = runIntoFailingOutput(words);
        // The input is good here, so the failed write alone turns the status from 0 into 1.
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("thirteen-cli: cannot write the output"), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // A refusal keeps its own status.
    EXPECT_EQ(runIntoFailingOutput({"kind", "Xs"}).status, 2);
}

}  // namespace
}  // namespace thirteen::cli

namespace thirteen::cli {
namespace {

TEST(CliTest, RulesOptions) {
    // Several rows repeat hands from the default rules to show what changes: under standard 5♠ 5♦
    // is a pair, 9♠ beats 8♥, and 10♦ may be played on 9♣. The order of the listed moves differs
    // too, with 2♠ last instead of right after PASS. Options are accepted both as two words and
    // with an equals sign.
    struct Case {
        std::vector<std::string> words;
        const char* out;
    } cases[] = {
        {{"kind", "5s 5d", "--rules", "standard"}, "pair\n"},
        {{"kind", "5s 5d", "--rules=strict"}, "none\n"},
        {{"kind", "3s 3c 4s 4c 5s 5c 6s 6c", "--rules", "standard"}, "four-pairs\n"},
        {{"beats", "8h", "9s", "--rules", "standard"}, "yes\n"},
        {{"beats", "8h", "9s"}, "no\n"},
        {{"beats", "2h", "3s 3c 4s 4c 5s 5c", "--rules", "standard"}, "yes\n"},
        {{"beats", "2h", "3s 3c 4s 4c 5s 5c", "--rule", "out-on-twos=off"}, "no\n"},
        {{"moves", "2s 10c 10d Kc", "--table", "9c", "--rules", "standard"},
         "PASS\n10♣\n10♦\nK♣\n2♠\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words[0] + " " + c.words[1]);
        Result r = run(c.words);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

TEST(CliTest, BadRulesAreUsageErrorsNamingThem) {
    // A rule given without an equals sign is reported as having an empty value, not as an unknown
    // rule. The rows go through seven commands, so all of these must refuse bad rules in the same
    // way.
    struct Case {
        std::vector<std::string> words;
        const char* message;
    } cases[] = {
        {{"kind", "5s", "--rules", "house"}, "unknown rules 'house' for --rules"},
        {{"deal", "--rule", "jokers=on"}, "unknown rule 'jokers'"},
        {{"playout", "--rule", "instant-wins=maybe"}, "bad value 'maybe' for --rule instant-wins"},
        {{"match", "--seats", "random,random,random,random", "--deals", "1", "--rule",
          "out-on-twos"},
         "bad value '' for --rule out-on-twos"},
        {{"think", "--level", "1", "--rules", "loose"}, "unknown rules 'loose'"},
        {{"play", "--rule", "first-lead=off"}, "unknown rule 'first-lead'"},
        {{"moves", "5s", "--rules", "strict", "--rules", "standard"},
         "option --rules is given twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Result r = run(c.words);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// A deal under the standard rules names them, and names a dealt instant win;
// today's rules print as they always did.
TEST(CliTest, DealNamesItsRulesAndAnInstantWin) {
    const Result plain = run({"deal", "--seed", "5"});
    // Without rules options the word may not appear anywhere in the output.
    EXPECT_EQ(plain.out.find("rules"), std::string::npos) << plain.out;
    bool sawWin = false;
    // An instant win depends on the cards dealt, so seeds are tried in turn until one shows it.
    // The loop ends at the first win and gives up after seed 399.
    for (unsigned seed = 0; seed < 400 && !sawWin; ++seed) {
        const Result r = run({"deal", "--seed", std::to_string(seed), "--rules", "standard",
                              "--rule", "instant-wins=on"});
        ASSERT_EQ(r.status, 0) << r.err;
        // rfind with position 0 can match at the very start only, so this asks whether the output
        // begins with the rules line. It is checked for each seed tried, with or without a win.
        EXPECT_EQ(
            r.out.rfind("rules: standard instant-wins=on first-lead-3s=on out-on-twos=on\n", 0), 0u)
            << r.out;
        sawWin = r.out.find("instant win: seat ") != std::string::npos;
    }
    // Fails when none of the 400 seeds dealt a win, which would mean that the line was never seen.
    EXPECT_TRUE(sawWin);
}

}  // namespace
}  // namespace thirteen::cli
