// play, driven through its standard input as a pipe would drive it.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "CliRun.h"

namespace thirteen::cli {
namespace {

// Drives the play command with scripted input and checks its exit status and printed text. This
// helper puts the command word in front of the options and passes both on to run, while lines
// builds long scripts of one repeated answer to carry a deal to its end. The tests fix the seed,
// so a deal repeats and exact texts can be looked for. Several searches start at the offset of an
// earlier match, which checks the order of the output as well as its content.
Result play(std::vector<std::string> words, const std::string& input) {
    words.insert(words.begin(), "play");
    return run(words, input);
}

// Ends each copy with a newline, so lines("1", 3) is "1\n1\n1\n"; a count of zero gives an empty
// input.
std::string lines(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line + "\n";
    return text;
}

TEST(PlayCommandTest, BadInputGetsOneLineAndTheSamePrompt) {
    struct Case {
        const char* typed;
        const char* reason;
    } cases[] = {
        {"Xs", "unknown card 'Xs'"},
        {"9h 9h", "duplicate card"},
        {"99", "no move number 99"},
        {"", "type cards, a move number, pass, hint, sort or quit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Result r = play({"--seed", "5", "--level", "1"}, std::string(c.typed) + "\nquit\n");
        EXPECT_EQ(r.status, 0) << r.err;
        // The prompt, the echo of the typed line and the indented reason must be adjacent, so any
        // extra output between them fails the test.
        const auto at = r.out.find(std::string("> ") + c.typed + "\n  " + c.reason);
        EXPECT_NE(at, std::string::npos) << r.out;
        // Searching from the error onwards proves that a new prompt came after it. If the error
        // was not found, at is npos and this search fails too.
        EXPECT_NE(r.out.find("> quit", at), std::string::npos);
    }
}

TEST(PlayCommandTest, TheTableShowsWhatTheUserNeeds) {
    Result r = play({"--seed", "5", "--level", "2"}, "hint\nsort\nquit\n");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* shown : {"new deal", "seat 1: ", "seat 2: ", "seat 3: ", "table: ",
                              "your hand: ", "moves:  1) ", "hint: ", "bye"}) {
        EXPECT_NE(r.out.find(shown), std::string::npos) << shown << "\n" << r.out;
    }
}

TEST(PlayCommandTest, ADealPlayedToItsEndShowsPlacesAndPoints) {
    // The first listed move, every time, until the deal is over.
    Result r = play({"--seed", "9", "--level", "1", "--mode", "score"}, lines("1", 200));
    ASSERT_EQ(r.status, 0) << r.err;
    // Later searches start here, because the seat names are also printed while the deal is being
    // played.
    const auto end = r.out.find("end of the deal");
    ASSERT_NE(end, std::string::npos) << r.out;
    for (const char* seat : {"  you: ", "  seat 1: ", "  seat 2: ", "  seat 3: "})
        EXPECT_NE(r.out.find(seat, end), std::string::npos) << seat;
    EXPECT_NE(r.out.find(", total ", end), std::string::npos);
    EXPECT_NE(r.out.find("next deal?", end), std::string::npos);
    // The same seed and the same answers give the same match.
    EXPECT_EQ(r.out, play({"--seed", "9", "--level", "1", "--mode", "score"}, lines("1", 200)).out);
}

TEST(PlayCommandTest, QuitAndTheEndOfTheInputEndAtOnce) {
    for (const char* input : {"quit\n", ""}) {
        SCOPED_TRACE(input);
        Result r = play({"--seed", "9", "--level", "1"}, input);
        ASSERT_EQ(r.status, 0) << r.err;
        // The last prompt is where the input ended. Comparing the whole rest of the output, not a
        // part of it, shows that no seat moved after that.
        const auto prompt = r.out.rfind("> ");
        ASSERT_NE(prompt, std::string::npos) << r.out;
        EXPECT_EQ(r.out.substr(prompt), "> " + std::string(input) + "\nbye\n")
            << "no move after it";
    }
}

TEST(PlayCommandTest, ChipsShowTheStakeTheChipsOfEverySeatAndTheBalance) {
    for (const char* stake : {"1000", "5000"}) {
        SCOPED_TRACE(stake);
        Result r = play({"--seed", "9", "--level", "1", "--stake", stake}, lines("1", 200));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(std::string("new deal\n  stake ") + stake + " chips; you have 20000"),
                  std::string::npos)
            << r.out;
        const auto end = r.out.find("end of the deal");
        ASSERT_NE(end, std::string::npos);
        std::istringstream lines(r.out.substr(end));
        long long userChips = 0;
        int seats = 0;
        for (std::string line; std::getline(lines, line);) {
            // Lines without points are not seat results and are skipped, but a line with points
            // must also show chips.
            const auto points = line.find(", points ");
            const auto chips = line.find(", chips ");
            if (points == std::string::npos)
                continue;
            ASSERT_NE(chips, std::string::npos) << line;
            // The offsets 9 and 8 are the lengths of ", points " and ", chips ". Both conversions
            // stop at the first character that is not part of the number.
            const double perChip = std::stod(line.substr(points + 9));
            const long long won = std::stoll(line.substr(chips + 8));
            // Points are multiplied by the stake and cut towards zero: 1.5 points at a stake of
            // 1000 must show 1500 chips.
            EXPECT_EQ(won, static_cast<long long>(perChip * std::stoll(stake))) << line;
            // rfind with position 0 matches just at the start of the line, so the user's own
            // result alone goes into the expected balance.
            userChips += line.rfind("  you: ", 0) == 0 ? won : 0;
            ++seats;
        }
        // Four also shows that the output holds the results of a single deal, as a second one
        // would add its seats to the count.
        EXPECT_EQ(seats, 4);
        EXPECT_NE(r.out.find("your chips: " + std::to_string(20000 + userChips), end),
                  std::string::npos)
            << r.out.substr(end);
    }
}

TEST(PlayCommandTest, APassWithNothingElseToPlaySaysWhy) {
    Result r = play({"--seed", "9", "--level", "1"}, lines("1", 200));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("  you pass (nothing beats 2♦)\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("nothing to play"), std::string::npos);
}

// A reader that has gone (SIGPIPE ignored), a closed standard output or a
// full disk: the match ends at the next prompt, as a failure.
TEST(PlayCommandTest, OutputThatCannotBeWrittenEndsTheMatch) {
    // The script is far longer than the ones that finish a deal, so the failed write ends the
    // match and not the end of the input, which would give status 0.
    Result r = runIntoFailingOutput({"play", "--seed", "9", "--level", "1"}, lines("1", 100000));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot write the output"), std::string::npos) << r.err;
}

TEST(PlayCommandTest, BadOptionsAreRefused) {
    for (const auto& words : std::vector<std::vector<std::string>>{{"--level", "7"},
                                                                   {"--level", "0"},
                                                                   {"--mode", "poker"},
                                                                   {"extra"},
                                                                   {"--stake", "0"},
                                                                   {"--stake", "lots"}}) {
        // The empty input matters: a wrongly accepted option would start a match that ends at once
        // with status 0, not 2.
        Result r = play(words, "");
        EXPECT_EQ(r.status, 2) << words[0];
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

}  // namespace
}  // namespace thirteen::cli
