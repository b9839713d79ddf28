#pragma once
// Taking the lead (cuop cai) at the start of a deal: the first seat from
// the leader on that holds a double sequence may lead with it instead. The
// user is asked through the seat's two buttons; a computer seat takes it.
// Every way ends by resuming the match.
#include "engine/tarn/State.h"

namespace lanterra {

class UserPlayer;

class LeadTakeover {
public:
    using CardCollection = engine::tarn::CardCollection;

    // The user's seat may be null.
    static void check(UserPlayer* userSeat);
    static void take(unsigned seat, const CardCollection& cards);
    static void decline();
};

}  // namespace lanterra
