#pragma once
// How the human seat catches the user's eye: the arrow over the button to
// press, the pulse of its markers, the blinking strong cards, the grumble
// while the table waits for the user and the worried face when the user is
// about to be frozen. The seat decides when; this knows how.
#include <vector>

#include "engine/tarn/Action.h"

namespace engine::tarn {
class State;
}

namespace stage {
class Button;
class Node;
class Sprite;
}  // namespace stage

namespace lanterra {

class CardSprite;

class SeatEffects {
public:
    using CardCollection = engine::tarn::CardCollection;

    static constexpr const char* WaitingSchedulerKey = "myAngryEmotionScheduler";

    // The arrow is added to `seat`, and the grumble runs on its scheduler.
    explicit SeatEffects(stage::Node& seat) : seat_(seat) {}

    // The arrow, made on first use, flips round over `button`.
    void pointAt(const stage::Button* button);
    void hideArrow();
    stage::Sprite* getArrow() const { return arrow_; }

    // Grumbles in `container` every so often until stopped.
    void startWaitingTaunt(stage::Node* container);
    void stopWaitingTaunt();

    // Grows and shrinks, and rocks from side to side, until stopped.
    static void pulse(stage::Node* node);
    // Stops the pulse and puts the node straight.
    static void stopPulse(stage::Node* node);
    // The hand cards in `cards` blink a while after the deal.
    static void blink(const std::vector<CardSprite*>& hand, const CardCollection& cards);
    // Whether the user still holds every card while another seat is almost out.
    static bool isAlmostFrozen(const engine::tarn::State& state);
    // One of the worried faces, picked at random, in `container`.
    static void showWorry(stage::Node* container);

private:
    stage::Node& seat_;
    stage::Sprite* arrow_ = nullptr;
};

}  // namespace lanterra
