// A saved match's text: accepted texts are whole matches whose own text is
// accepted again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/components/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lanterra::GameData game;
    if (!game.parseThirteen(std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    lanterra::GameData again;
    if (game.getThirteenState() == nullptr || !again.parseThirteen(game.toString()))
        std::abort();
    return 0;
}
