#pragma once
#include <array>
#include <memory>

#include "engine/core/StateCommandProtocol.h"
#include "engine/tarn/State.h"

namespace engine::tarn::command {

// Replaces the hands of the seats it was given; tells nobody.
class AssignCollection : public core::StateCommandProtocol<State> {
public:
    void setFirstMatch(bool firstMatch) { firstMatch_ = firstMatch; }
    void setFirstPlayerIndex(unsigned index) { firstPlayerIndex_ = index; }
    void setCollection(unsigned seat, const CardCollection& hand) {
        hands_.at(seat) = std::make_unique<CardCollection>(hand);
    }
    bool isFirstMatch() const { return firstMatch_; }
    unsigned getFirstPlayerIndex() const { return firstPlayerIndex_; }

    State process(const State* current, core::EventList&) const override {
        State next = *current;
        for (unsigned seat = kPlayerCount; seat-- > 0;) {
            if (hands_[seat])
                next.setCollection(seat, *hands_[seat]);
        }
        return next;
    }
    // Any state, though only a leaf that owns one can be changed.
    bool canProcess(const State*) const override { return true; }

private:
    bool firstMatch_ = false;
    unsigned firstPlayerIndex_ = 0;
    std::array<std::unique_ptr<CardCollection>, kPlayerCount> hands_;
};

}  // namespace engine::tarn::command
