#pragma once
// Runs thirteen-cli in the test's own process, as a shell would: the words
// after the program name, optional standard input, and what it printed.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "mcts/ShuffleGenerator.h"
#include "tools/cli/Commands.h"

namespace thirteen::cli {

struct Result {
    int status;
    std::string out;
    std::string err;
};

// Standard output on a full disk, or a pipe whose reader has gone: every
// write fails.
class FailingOutput : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

inline Result runWith(std::ostream& out, const std::vector<std::string>& words,
                      const std::string& input) {
    std::istringstream in(input);
    std::streambuf* previous = std::cin.rdbuf(in.rdbuf());
    std::ostringstream err;
    Io io{out, err};
    const int status = thirteen::cli::run(words, io);
    std::cin.rdbuf(previous);
    // A seeded search must not leak into the next command.
    mcts::ShuffleGenerator::useRandomDevice();
    return {status, {}, err.str()};
}

inline Result run(const std::vector<std::string>& words, const std::string& input = {}) {
    std::ostringstream out;
    Result result = runWith(out, words, input);
    result.out = out.str();
    return result;
}

inline Result runIntoFailingOutput(const std::vector<std::string>& words,
                                   const std::string& input = {}) {
    FailingOutput failing;
    std::ostream out(&failing);
    return runWith(out, words, input);
}

}  // namespace thirteen::cli
