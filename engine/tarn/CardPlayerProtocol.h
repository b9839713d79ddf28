#pragma once
#include <stdexcept>

#include "engine/core/CardPlayerProtocol.h"
#include "engine/tarn/Types.h"

namespace engine::tarn {

namespace xform {
// Where one card of a seat sits: the only thing a seat is asked about.
class CardPosition : public core::TransformationArgumentProtocol {
public:
    explicit CardPosition(Card card) : card_(card) {}
    Card getCard() const { return card_; }

private:
    Card card_;
};
}  // namespace xform

// A seat of this game: asked where a card sits, it answers for that card.
class CardPlayerProtocol : public core::CardPlayerProtocol<Card> {
public:
    core::Transformation getTransformation(
        const core::TransformationArgumentProtocol& argument) const override {
        if (auto* position = dynamic_cast<const xform::CardPosition*>(&argument)) {
            return getCardTransformation(position->getCard());
        }
        throw std::runtime_error("card_player_protocol");
    }
};

}  // namespace engine::tarn
