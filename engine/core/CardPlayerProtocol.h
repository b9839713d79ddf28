#pragma once
#include "engine/core/PlayerIndexProtocol.h"
#include "engine/core/TransformationProtocol.h"

namespace engine::core {

namespace detail {
// A seat at the table as the controller manager knows it.
class CardPlayerProtocolBase : public PlayerIndexProtocol, public TransformationProtocol {};
}  // namespace detail

// A seat that receives dealt cards and says where each of its cards sits.
template <class Card>
class CardPlayerProtocol : public detail::CardPlayerProtocolBase {
public:
    virtual void onDealingCardStarted() = 0;
    virtual void onDealingCardFinished() = 0;
    virtual Transformation getCardTransformation(const Card& card) const = 0;
    virtual void onCardDealt(unsigned index, const Card& card) = 0;
};

}  // namespace engine::core
