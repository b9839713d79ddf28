#pragma once
// Counts the user's results in the stored statistics (wins, losses, twos
// chopped with a bomb) and reports the user's deals to the analytics.
#include "engine/tarn/State.h"

namespace lanterra {

class UserResults {
public:
    using PointMode = engine::tarn::PointMode;
    using CardCollection = engine::tarn::CardCollection;

    static void countStart(PointMode mode);
    static void countFinish(PointMode mode, engine::tarn::PlayerRanking ranking);
    static void countPlay(unsigned seat, const CardCollection& previous,
                          const CardCollection& played);
};

}  // namespace lanterra
