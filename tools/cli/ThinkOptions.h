#pragma once
// What think may be given besides a seeded deal: a position from a file (the
// key/value map of a deal, as the save file stores it, as one JSON object)
// and a search seed that makes the whole search repeat.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/tarn/State.h"
#include "engine/tarn/ai/Parameter.h"

namespace thirteen::cli {

struct PositionFile {
    std::optional<engine::tarn::State> state;
    std::string error;  // why the file was refused, when there is no state
};

// The deal the file holds, with the seat to move it names; a deal that is
// over, or not a deal at all, is refused with the reason.
PositionFile readPosition(const std::string& path);

// Seeds every worker's generators from seed and lifts the time limit, so each
// search runs its level's iterations and two runs report the same figures.
void useSearchSeed(std::uint32_t seed, engine::tarn::Parameter& parameter);

}  // namespace thirteen::cli
