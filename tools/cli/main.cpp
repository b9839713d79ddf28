// thirteen-cli: the game's engine without a window.
#include <iostream>

#include "tools/cli/Commands.h"

int main(int argc, char** argv) {
    thirteen::cli::Io io{std::cout, std::cerr};
    return thirteen::cli::run({argv + 1, argv + argc}, io);
}
