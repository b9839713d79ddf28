#pragma once
// Cards as people type them: the game's own text ("10♥") or ASCII ("10h",
// "Th"), any case, separated by spaces or commas.
#include <string>
#include <vector>

#include "engine/tarn/Rules.h"
#include "engine/tarn/Types.h"

namespace engine::tarn {

struct ParsedCards {
    CardCollection cards;
    std::string error;  // empty when the text was good
};

ParsedCards parseCards(const std::string& text);
// The kind of combination as one word: single, pair, triple, four,
// sequence, three-pairs, or none.
const char* kindName(CardCollection cards);
// Under a rule set; the standard set also knows four-pairs, five-pairs and
// six-pairs (consecutive pairs of that many ranks).
const char* kindName(CardCollection cards, RuleSet set);
ParsedCards parseCards(const std::vector<std::string>& words);

}  // namespace engine::tarn
