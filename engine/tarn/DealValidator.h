#pragma once
// Checks a stored deal (the key/value map a deal is saved as) before anything
// plays it. The map comes from outside: a save file, a position typed by
// hand. The rules engine applies what it is given, so a deal no play could
// have produced (a seat to move with no cards, a card in two places, three
// seats placed with the deal going on) would make the search index past its
// move lists. Every value must be the exact text of its type (a decimal
// integer, a finite float, a card mask inside the deck); then the deal as a
// whole must be one that play can reach: hands of at most thirteen cards,
// every card in one place only, a combination on the table, places given
// in order, and a seat to move that holds cards and has a move.
//
// A deal that is over passes (a saved match keeps its last deal to show it);
// a refusal names the key at fault.
#include <optional>
#include <string>

#include "engine/core/Persistence.h"
#include "engine/tarn/State.h"

namespace engine::tarn {

struct DealVerdict {
    std::optional<State> state;  // the deal, when it was accepted
    std::string key;             // the key at fault, when it was refused
    std::string reason;          // what is wrong with that key's value

    bool accepted() const { return state.has_value(); }
    // "'key' reason", for one line of a message.
    std::string describe() const { return "'" + key + "' " + reason; }
};

class DealValidator {
public:
    static DealVerdict check(const KeyValueMap& map);
};

}  // namespace engine::tarn
