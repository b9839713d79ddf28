// play, driven through its standard input as a pipe would drive it.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "CliRun.h"

namespace thirteen::cli {
namespace {

Result play(std::vector<std::string> words, const std::string& input) {
    words.insert(words.begin(), "play");
    return run(words, input);
}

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
        const auto at = r.out.find(std::string("> ") + c.typed + "\n  " + c.reason);
        EXPECT_NE(at, std::string::npos) << r.out;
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
    const auto end = r.out.find("end of the deal");
    ASSERT_NE(end, std::string::npos) << r.out;
    for (const char* seat : {"  you: ", "  seat 1: ", "  seat 2: ", "  seat 3: "})
        EXPECT_NE(r.out.find(seat, end), std::string::npos) << seat;
    EXPECT_NE(r.out.find(", total ", end), std::string::npos);
    EXPECT_NE(r.out.find("next deal?", end), std::string::npos);
    // The same seed and the same answers give the same match.
    EXPECT_EQ(r.out, play({"--seed", "9", "--level", "1", "--mode", "score"}, lines("1", 200)).out);
}

TEST(PlayCommandTest, BadOptionsAreRefused) {
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"--level", "7"}, {"--level", "0"}, {"--mode", "poker"}, {"extra"}}) {
        Result r = play(words, "");
        EXPECT_EQ(r.status, 2) << words[0];
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

}  // namespace
}  // namespace thirteen::cli
