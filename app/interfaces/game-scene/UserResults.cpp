/*
 * The functions keep no state of their own: each count is raised by one in the stored data through
 * getAndSet, and the analytics get the mode as text with the difficulty stored at the moment of
 * the call.
 */
#include "app/interfaces/game-scene/UserResults.h"

#include <string>

#include "app/components/DataKey.h"
#include "app/services/AnalyticsInterface.h"
#include "app/services/ServiceLocator.h"
#include "engine/tarn/Checker.h"
#include "gx/data/Data.h"

namespace lanterra {

using namespace engine::tarn;

namespace {

const char* modeName(PointMode mode) {
    return mode == PointMode::Casino ? "casino" : "score";
}

std::string difficultyText() {
    return std::to_string(gx::get<Data<DataKey::Difficulty>>());
}

}  // namespace

void UserResults::countStart(PointMode mode) {
    ServiceLocator::getAnalytics()->trackGameStart(modeName(mode), difficultyText());
}

void UserResults::countFinish(PointMode mode, PlayerRanking ranking) {
    // FirstFreezing is a win as well, and any other ranking adds a loss, so each call raises
    // exactly one of the two counts.
    const bool won = ranking == PlayerRanking::First || ranking == PlayerRanking::FirstFreezing;
    if (won) {
        gx::getAndSet<Data<DataKey::Wins>>([](unsigned& wins) { ++wins; });
    } else {
        gx::getAndSet<Data<DataKey::Losses>>([](unsigned& losses) { ++losses; });
    }
    ServiceLocator::getAnalytics()->trackGameEnd(modeName(mode), difficultyText(),
                                                 static_cast<int>(ranking));
}

void UserResults::countPlay(unsigned seat, const CardCollection& previous,
                            const CardCollection& played) {
    // An empty collection has zero twos and zero cards and would pass for all twos, hence the
    // first test. A pair of twos qualifies with 2 == 2 and 2 <= 2; three twos fail the size test,
    // and a two beside another card fails the count.
    const bool onTwos =
        !previous.empty() && previous.twoCount() == previous.size() && previous.size() <= 2;
    if (seat == 0 && onTwos && Checker::isBomb(played))
        gx::getAndSet<Data<DataKey::ChoppedTwos>>([](unsigned& count) { ++count; });
}

}  // namespace lanterra
