/*
 * Writes one seat's state to a key-value map and reads it back, under keys built from the seat
 * index, such as player_2_points. save and load must use the same field names. load stops at the
 * first field it can't read, so a false result can leave the seat partly overwritten.
 */
#include "engine/tarn/PlayerState.h"

#include <string>

namespace engine::tarn {

namespace {
std::string keyOf(unsigned index, const char* name) {
    return "player_" + std::to_string(index) + "_" + name;
}
}  // namespace

void PlayerState::save(unsigned index, KeyValueMap& map) const {
    engine::save(map, keyOf(index, "passed"), passed_);
    engine::save(map, keyOf(index, "passed_bomb"), passedBomb_);
    engine::save(map, keyOf(index, "should_compensate"), shouldCompensate_);
    engine::save(map, keyOf(index, "ranking"), getRanking());
    engine::save(map, keyOf(index, "points"), points_);
    engine::save(map, keyOf(index, "collection"), collection_);
}

bool PlayerState::load(unsigned index, const KeyValueMap& map) {
    PlayerRanking ranking = getRanking();
    bool ok = engine::load(map, keyOf(index, "passed"), passed_) &&
              engine::load(map, keyOf(index, "passed_bomb"), passedBomb_) &&
              engine::load(map, keyOf(index, "should_compensate"), shouldCompensate_) &&
              engine::load(map, keyOf(index, "ranking"), ranking);
    // A ranking outside the known results reads as not finished.
    auto raw = static_cast<std::int32_t>(ranking);
    // setRanking keeps one byte, so the range is tested before the value is narrowed. A ranking
    // out of range does not make the load fail.
    setRanking(raw >= 0 && raw <= 7 ? ranking : PlayerRanking::None);
    return ok && engine::load(map, keyOf(index, "points"), points_) &&
           engine::load(map, keyOf(index, "collection"), collection_);
}

}  // namespace engine::tarn
