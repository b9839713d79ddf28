#pragma once
// Cards as people type them: the game's own text ("10♥") or ASCII ("10h",
// "Th"), any case, separated by spaces or commas.
#include <string>
#include <vector>

#include "engine/tarn/Types.h"

namespace engine::tarn {

struct ParsedCards {
    CardCollection cards;
    std::string error;  // empty when the text was good
};

ParsedCards parseCards(const std::string& text);
ParsedCards parseCards(const std::vector<std::string>& words);

}  // namespace engine::tarn
