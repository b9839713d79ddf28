/*
 * Sets up a turn for seat 0 and checks which refusal, if any, is given for a selection of its
 * cards. Each row describes the play before the turn, the card that must be included, the hand and
 * the rules. The loop builds that position by real plays and passes, then sets the turn and the
 * required cards directly before asking for the reason.
 */
#include <gtest/gtest.h>

#include "DealFixture.h"
#include "engine/tarn/RefusalReason.h"

namespace engine::tarn {
namespace {

using testing::cards;
using testing::deal;
using testing::play;

TEST(RefusalReasonTest, NamesTheFirstRuleASelectionBreaks) {
    struct Case {
        const char* why;
        const char* before;  // what seat 3 plays before seat 0's turn ("": seat 0 opens)
        bool roundOver;      // everyone passed on it: seat 0 leads a new round
        const char* required;
        const char* hand;
        const char* selection;
        Refusal reason;
        Rules rules = {};
    };
    Rules standard;
    standard.set = RuleSet::Standard;
    Rules noOutOnTwos;
    noOutOnTwos.outOnTwos = false;
    // Some rows differ in one respect only. Three pairs are accepted as the opening but refused
    // under the strict set once a round has been played. Playing 9d from 2s 3s 3c 3d 3h 9d would
    // leave just a two and four threes, so it is refused although a single is otherwise fine.
    const Case cases[] = {
        {"a playable single", "", false, "", "3s 4c 9h", "9h", Refusal::None},
        {"nothing selected", "", false, "", "3s 4c 9h", "", Refusal::Empty},
        {"a black and a red six", "", false, "", "6c 6h 9d", "6c 6h", Refusal::PairOfTwoColours},
        {"two ranks", "", false, "", "3s 5c 9d", "3s 5c", Refusal::NotACombination},
        {"a lower pair", "10s 10c", false, "", "9s 9c Kd", "9s 9c", Refusal::DoesNotBeat},
        {"a single on a pair", "10s 10c", false, "", "9s Kc Kd", "Kd", Refusal::DoesNotBeat},
        {"without the opening card", "", false, "3s", "3s 4s 9d", "4s", Refusal::MissingRequired},
        {"only twos and a four left", "", false, "", "2s 3s 3c 3d 3h 9d", "9d",
         Refusal::KeepsOnlyTwosAndFoaks},
        {"three pairs open the deal", "", false, "", "3s 3c 4s 4c 5s 5c 9d", "3s 3c 4s 4c 5s 5c",
         Refusal::None},
        {"three pairs may not lead a later round", "Qh", true, "", "3s 3c 4s 4c 5s 5c 9d",
         "3s 3c 4s 4c 5s 5c", Refusal::ThreePairsCannotLead},
        {"any two sixes pair under the standard set", "", false, "", "6c 6h 9d", "6c 6h",
         Refusal::None, standard},
        {"a higher spade beats a heart under the standard set", "8h", false, "", "9s Kc", "9s",
         Refusal::None, standard},
        {"three pairs lead any round under the standard set", "Qh", true, "",
         "3s 3c 4s 4h 5s 5c 9d", "3s 3c 4s 4h 5s 5c", Refusal::None, standard},
        {"the last cards may not be a two", "9h", false, "", "2s", "2s", Refusal::GoesOutOnTwos,
         noOutOnTwos},
        {"a two kept back for later is not going out", "9h", false, "", "2s Kd", "2s",
         Refusal::None, noOutOnTwos},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string before = c.before;
        // The extra 7d keeps seat 3 from going out with its play, which would change the position.
        State state = deal({c.hand, "Ac", "Ad", before + " 7d"}, 3);
        // Set before any card is played, so the earlier moves are made under the same rules as the
        // selection.
        state.setRules(c.rules);
        if (!before.empty()) {
            play(state, before);
            for (int seat = 0; c.roundOver && seat < 3; ++seat)
                testing::pass(state);
        }
        // Needed where seat 3 did not play or won the round, as the turn would then be seat 3's.
        state.setNextPlayerIndex(0);
        state.setRequiredCollection(cards(c.required));
        EXPECT_EQ(RefusalReason::of(state, 0, cards(c.selection)), c.reason);
    }
}

}  // namespace
}  // namespace engine::tarn
