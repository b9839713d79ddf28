// The line that says why a deal ended as it was dealt follows the deal's
// events: it shows as a dealt instant win ends the deal, names that win, and
// goes as the next deal is dealt; a deal played out never shows it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TableFixture.h"
#include "app/interfaces/game-scene/InstantWinNotice.h"
#include "app/widgets/MultilingualLabel.h"
#include "engine/tarn/CardText.h"
#include "engine/tarn/StateEvents.h"
#include "engine/tarn/TarnController.h"

namespace lanterra {
namespace {

using namespace engine::tarn;

// The winner's hand at seat 0, the rest of the deck dealt in turn.
Hands dealAround(const char* winning) {
    Hands hands;
    hands[0] = parseCards(winning).cards;
    unsigned seat = 0;
    for (unsigned id = 0; id < Card::kCount; ++id) {
        if (!hands[0].contains(Card{id}))
            hands[seat = seat % 3 + 1].insert(Card{id});
    }
    return hands;
}

class InstantWinNoticeTest : public testing::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        notice_ = InstantWinNotice::create();
        scene_->addChild(notice_);
    }
    static engine::core::ControllerManager& manager() {
        return engine::core::ControllerManager::getInstance();
    }
    static void deliver() { manager().getEventDispatcher()->dispatchEvents(); }

    InstantWinNotice* notice_ = nullptr;
};

TEST_F(InstantWinNoticeTest, ItShowsAsADealtWinEndsTheDealAndGoesWithTheNextDeal) {
    struct Case {
        const char* hand;
        bool instantWins;
        const char* key;  // empty: nothing shown
    };
    const Case cases[] = {
        {"3s 4c 5d 6h 7s 8c 9d 10h Js Qc Kd Ah 3c", true, "instant_win_dragon"},
        {"2s 2c 2d 2h 3s 4s 5c 6c 7d 8h 9s 10s Js", true, "instant_win_four_twos"},
        {"3s 3c 5d 5h 7s 7c 9d 9h Js Jc Kd Kh 2s", true, "instant_win_six_pairs"},
        {"3s 3d 4c 4h 5s 5c 6d 6h 7s 7h 9c Jd Ks", true, "instant_win_five_pairs"},
        {"3s 4c 5d 6h 7s 8c 9d 10h Js Qc Kd Ah 3c", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        auto owned = std::make_unique<TarnController>(PointMode::Casino);
        TarnController& controller = *owned;
        manager().setController(std::move(owned));
        Rules rules;
        rules.instantWins = c.instantWins;
        controller.setRules(rules);
        const Hands hands = dealAround(c.hand);
        controller.demoGame(hands);
        deliver();
        const bool shown = *c.key != '\0';
        EXPECT_EQ(notice_->isVisible(), shown);
        if (shown) {
            EXPECT_EQ(notice_->getLabel()->getKey(), c.key);
        }
        manager().getEventDispatcher()->pushEvent(std::make_unique<NewGameEvent>(0, hands));
        deliver();
        EXPECT_FALSE(notice_->isVisible()) << "the next deal takes it away";
    }
}

}  // namespace
}  // namespace lanterra
