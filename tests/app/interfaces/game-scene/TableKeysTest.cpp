// The keys that type a rank at the table.
#include "app/interfaces/game-scene/TableKeys.h"

#include <gtest/gtest.h>

namespace lanterra {
namespace {

TEST(TableKeysTest, EveryRankHasItsKeyAndTheTenTwo) {
    // Ranks count up from the three at 0 to the two at 12, so '2' is the highest rank, and the ten
    // answers to both '0' and 't' as 7.
    const std::pair<char, unsigned> cases[] = {
        {'3', 0}, {'4', 1}, {'5', 2},  {'6', 3},  {'7', 4},  {'8', 5},  {'9', 6},
        {'0', 7}, {'t', 7}, {'j', 8},  {'q', 9},  {'k', 10}, {'a', 11}, {'2', 12},
    };
    for (const auto& [key, rank] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(TableKeys::rankOfKey(stage::keyForCharacter(key)), rank);
    }
    // A key without a rank gives nullopt, not 0, which would mean the three.
    for (const char key : {'1', 'p', 's', 'h', 'y', 'b'}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(TableKeys::rankOfKey(stage::keyForCharacter(key)), std::nullopt);
    }
    EXPECT_EQ(TableKeys::rankOfKey(stage::KeyCode::Enter), std::nullopt);
}

}  // namespace
}  // namespace lanterra
