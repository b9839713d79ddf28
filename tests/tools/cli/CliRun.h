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

inline Result run(const std::vector<std::string>& words, const std::string& input = {}) {
    std::istringstream in(input);
    std::streambuf* previous = std::cin.rdbuf(in.rdbuf());
    std::ostringstream out, err;
    Io io{out, err};
    const int status = thirteen::cli::run(words, io);
    std::cin.rdbuf(previous);
    // A seeded search must not leak into the next command.
    mcts::ShuffleGenerator::useRandomDevice();
    return {status, out.str(), err.str()};
}

}  // namespace thirteen::cli
