/*
 * Checks that no computer seat ever wears the user's face and that no two computer seats share
 * one. The user's avatar comes from the settings and the opponents' profiles from a draw or a
 * saved match; each test brings the two together through the assigner and then looks at seats 1 to
 * 3.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "TableFixture.h"
#include "app/components/DataKey.h"
#include "app/components/GameData.h"
#include "app/interfaces/game-scene/SeatAssigner.h"
#include "gx/data/Data.h"

namespace lanterra {
namespace {

class SeatAssignerTest : public testing::TableFixture {
protected:
    // Both lists stay empty, so profiles are assigned without any table nodes. They are declared
    // before seating_ because members are built in order and it is constructed from them.
    std::vector<AiPlayer*> seats_;
    std::vector<RankingRow*> rows_;
    SeatAssigner seating_{seats_, rows_};

    // The opponents' profiles are three different ones, none the user's.
    void expectOpponentsApartFrom(unsigned avatar) const {
        std::set<unsigned> worn;
        for (unsigned seat = 1; seat < 4; ++seat) {
            const unsigned index = seating_.getProfiles().at(seat).getIndex();
            EXPECT_NE(index, avatar) << "seat " << seat;
            worn.insert(index);
        }
        EXPECT_EQ(worn.size(), 3u);
    }
};

TEST_F(SeatAssignerTest, OpponentsAreNeverDrawnWithTheUsersFace) {
    for (unsigned avatar = 0; avatar < PlayerProfile::AllProfiles.size(); ++avatar) {
        SCOPED_TRACE(avatar);
        gx::set<Data<DataKey::AvatarIndex>>(avatar);
        // Each draw leaves out three of the five others; enough draws meet each.
        for (int draw = 0; draw < 40; ++draw) {
            seating_.generatePlayerProfiles();
            seating_.updateUserProfile(nullptr);
            expectOpponentsApartFrom(avatar);
        }
    }
}

TEST_F(SeatAssignerTest, AnOpponentGivesUpTheFaceTheUserTakes) {
    struct Case {
        const char* why;
        bool restored;  // from a saved match rather than picked in the settings
    };
    const Case cases[] = {{"the user picks an opponent's avatar", false},
                          {"a saved match seats the user's avatar at a computer seat", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        gx::set<Data<DataKey::AvatarIndex>>(0u);
        GameData saved;
        // Seats 0 to 3 get profiles 1 to 4, so seat 2 wears 3. Once the user takes 3, seat 2 has
        // to change to a face other than 2, 3 and 4, while seats 1 and 3 keep 2 and 4.
        for (unsigned seat = 0; seat < 4; ++seat)
            saved.setPlayerProfile(seat, PlayerProfile::AllProfiles[seat + 1]);
        seating_.restoreProfiles(saved);
        const unsigned taken = seating_.getProfiles().at(2).getIndex();
        gx::set<Data<DataKey::AvatarIndex>>(taken);
        if (c.restored) {
            seating_.assignProfiles();
        } else {
            seating_.updateUserProfile(nullptr);
        }
        expectOpponentsApartFrom(taken);
        EXPECT_EQ(seating_.getProfiles().at(1).getIndex(), 2u) << "the others keep their seats";
        EXPECT_EQ(seating_.getProfiles().at(3).getIndex(), 4u);
    }
}

}  // namespace
}  // namespace lanterra
