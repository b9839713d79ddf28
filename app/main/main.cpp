// thirteen: the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/main/GameOptions.h"
#include "app/main/GameRunner.h"

int main(int argc, char** argv) {
    using lanterra::GameOptions;
    GameOptions options;
    std::string error;
    // Skips argv[0], the program's own name.
    if (!GameOptions::parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "thirteen: %s\n%s", error.c_str(), GameOptions::usage());
        return lanterra::GameRunner::Usage;
    }
    // Looked at only after a successful parse, so a bad option beside the help option still gives
    // the error text and the Usage exit code.
    if (options.help) {
        std::fputs(GameOptions::usage(), stdout);
        return 0;
    }
    lanterra::GameRunner runner(options);
    return runner.run();
}
