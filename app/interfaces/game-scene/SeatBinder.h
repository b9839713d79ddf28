#pragma once
// Hands seat 0 between the user and the computer substitute: the one who
// plays it is shown and hears the events, and the user's seat joins the
// deck only while the user plays. The substitute keeps listening for its
// own finish while the user plays.
namespace lanterra {

class AiPlayer;
class CardDeck;
class UserPlayer;

class SeatBinder {
public:
    // The pointers are the panel's own, set by the scene after this is made;
    // either may stay null.
    SeatBinder(UserPlayer* const& userSeat, CardDeck* const& deck)
        : userSeat_(userSeat), deck_(deck) {}

    // With refresh the running match shows the seat anew.
    void bind(AiPlayer* player, bool refresh);
    void unbind(AiPlayer* player, bool refresh);

private:
    bool userInDeck() const;
    static void refreshMatch(bool refresh);

    UserPlayer* const& userSeat_;
    CardDeck* const& deck_;
};

}  // namespace lanterra
