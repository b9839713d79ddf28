/*
 * Draws one card from three inputs: the card, its state (back, face or selected) and the two
 * stored styles. The setters and the style observer compare or store a value and then call
 * updateDisplay, which picks the picture's name and the selection glow. The focus ring is a
 * separate child that updateDisplay leaves alone. Table code can take sprites from a shared pool
 * with getSprite and hand them back with recycleSprite.
 */
#include "app/interfaces/game-scene/cards/CardSprite.h"

#include <nlohmann/json.hpp>

#include "app/components/DataKey.h"
#include "engine/core/Description.h"
#include "engine/core/PlayerIndexProtocol.h"
#include "gx/data/Data.h"
#include "platform/core/base/Create.h"

namespace lanterra {

namespace {

// Static because getCard returns a reference, which must outlive the call even when the sprite has
// no card.
const CardSprite::Card& noCard() {
    static const CardSprite::Card none{0};
    return none;
}

// Suits are numbered from hearts (1) down to spades (4) in the picture names.
constexpr unsigned suitNumber(const CardSprite::Card& card) {
    return 4 - card.suit().value;
}

// Accepts only text that is a number to its end: "12" gives 12, while "3x" stops after one of two
// characters and fails. Empty text makes stoul throw, which is a failure too. style is written
// only on success.
bool readStyle(const std::string& text, unsigned& style) {
    try {
        std::size_t used = 0;
        const unsigned long value = std::stoul(text, &used);
        if (used != text.size())
            return false;
        style = static_cast<unsigned>(value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

gx::Pool<CardSprite>* CardSprite::s_cardPool_ =
    new gx::Pool<CardSprite>([] { return CardSprite::create(); }, nullptr);

CardSprite* CardSprite::create() {
    auto* sprite = stage::makeAutoreleased<CardSprite>();
    sprite->init();
    return sprite;
}

// A pooled sprite comes with whatever its last user left, so the look and placement are reset
// here. The card is not: it stays from the last use until setCard, hidden by the back.
CardSprite* CardSprite::getSprite() {
    CardSprite* sprite = s_cardPool_->pop();
    sprite->setVisible(true);
    sprite->setState(CardState::Back);
    sprite->setFocused(false);
    sprite->setScale(1.0f);
    sprite->setRotation(0.0f);
    sprite->setOpacity(255);
    sprite->setPosition(0.0f, 0.0f);
    sprite->setLocalZOrder(0);
    return sprite;
}

void CardSprite::recycleSprite(CardSprite* sprite) {
    s_cardPool_->push(sprite, true);
}

std::string CardSprite::getBackFrameName(unsigned backStyle) {
    return "card-back-" + std::to_string(backStyle) + ".png";
}

// With FourColourDeck set, a card of suit value 2 gets number 4 - 2 = 2 and the ending "-four";
// suit value 3 gets number 1, hearts, and keeps the plain name.
std::string CardSprite::getFaceFrameName(const Card& card, unsigned frontStyle) {
    const char* prefix = (frontStyle & ClassicFaces) == 0 ? "big-icon-" : "classic-icon-";
    const unsigned suit = suitNumber(card);
    // Spades and hearts keep their black and red in the four-colour deck.
    const bool recoloured = (frontStyle & FourColourDeck) != 0 && (suit == 2 || suit == 3);
    return prefix + engine::getDescription(card.rank()) + "-" + std::to_string(suit) +
           (recoloured ? "-four" : "") + ".png";
}

bool CardSprite::init() {
    if (!stage::Sprite::init())
        return false;
    setAnchorPoint(stage::Vec2::middle());
    styleObserver_ = std::make_unique<gx::DataHandler>(gx::DataHandler::LowestPriority);
    // The observer keeps a sprite in step with style changes written while it exists; onEnter
    // reads the stored values, which init does not.
    styleObserver_->setCallback(
        gx::DataHandler::Setter([this](unsigned id, const std::string&, const std::string& value) {
            onStyleWritten(id, value);
        }));
    updateDisplay();
    return true;
}

void CardSprite::onEnter() {
    stage::Sprite::onEnter();
    updateStyle();
}

// Id 0 on a sprite without a card is ignored, so card_ stays empty and nothing is redrawn. Once a
// card is held, id 0 replaces it like any other.
void CardSprite::setCard(const Card& card) {
    if (!card_ && card.id == 0)
        return;
    card_ = card;
    updateDisplay();
}

const CardSprite::Card& CardSprite::getCard() const {
    return card_ ? *card_ : noCard();
}

void CardSprite::setState(CardState state) {
    if (state == state_)
        return;
    state_ = state;
    updateDisplay();
}

// Selection is one of the values of the state, not a flag beside it, so deselecting a card that
// shows its back turns it face up.
void CardSprite::setSelected(bool selected) {
    setState(selected ? CardState::Selected : CardState::Face);
}

void CardSprite::setFocused(bool focused) {
    if (focused == focused_)
        return;
    focused_ = focused;
    // The old ring goes first, so at most one exists. If the ring's picture is not found, focused_
    // still holds the new value.
    removeChildByName(FocusName);
    if (!focused)
        return;
    stage::Sprite* ring = stage::Sprite::createWithSpriteFrameName(FocusFrame);
    if (ring == nullptr)
        return;
    ring->setPositionNormalized({0.5f, 0.5f});
    // Over the selection's glow.
    addChild(ring, 1, FocusName);
}

// The copy comes from create, not from the pool, and takes over the card and the state but not the
// focus, scale or position.
CardSprite* CardSprite::clone() const {
    CardSprite* copy = create();
    copy->setCard(getCard());
    copy->setState(state_);
    return copy;
}

void CardSprite::updateStyle() {
    const unsigned back = gx::get<Data<DataKey::CardBackStyle>>();
    if (back != backStyle_) {
        backStyle_ = back;
        updateDisplay();
    }
    const unsigned front = gx::get<Data<DataKey::CardFrontStyle>>();
    if (front != frontStyle_) {
        frontStyle_ = front;
        updateDisplay();
    }
}

// Works from the written text instead of reading the store again. An id of other data, unreadable
// text or an unchanged style leaves the sprite as it is.
void CardSprite::onStyleWritten(unsigned id, const std::string& value) {
    unsigned* style = nullptr;
    if (id == toId(DataKey::CardBackStyle))
        style = &backStyle_;
    else if (id == toId(DataKey::CardFrontStyle))
        style = &frontStyle_;
    unsigned decoded = 0;
    if (style == nullptr || !readStyle(value, decoded) || decoded == *style)
        return;
    *style = decoded;
    updateDisplay();
}

void CardSprite::updateDisplay() {
    if (state_ == CardState::Back) {
        displayFrame(getBackFrameName(backStyle_));
        showHilight(false);
        return;
    }
    displayFrame(getFaceFrameName(getCard(), frontStyle_));
    showHilight(state_ == CardState::Selected);
}

// Going from Face to Selected keeps the same picture name, so only the glow changes and the frame
// is not set again.
void CardSprite::displayFrame(const std::string& name) {
    if (name == frameName_)
        return;
    frameName_ = name;
    setSpriteFrame(name);
}

void CardSprite::showHilight(bool shown) {
    // updateDisplay can run again while the card stays selected, as after a style change; without
    // this removal a second glow would lie over the first.
    removeChildByName(HilightName);
    if (!shown)
        return;
    stage::Sprite* hilight = stage::Sprite::createWithSpriteFrameName(HilightFrame);
    if (hilight == nullptr)
        return;
    hilight->setPositionNormalized({0.5f, 0.5f});
    addChild(hilight, 0, HilightName);
}

void CardSprite::describeForDump(nlohmann::json& entry) const {
    entry["card"] = engine::getDescription(getCard());
    entry["faceUp"] = state_ != CardState::Back;
    entry["selected"] = isSelected();
    if (focused_)
        entry["focused"] = true;
    // The seat stays null when no ancestor knows a seat index. Otherwise the nearest such ancestor
    // gives it, and the walk stops there.
    entry["seat"] = nullptr;
    for (const stage::Node* node = getParent(); node != nullptr; node = node->getParent()) {
        // Only the seats know a seat index among the nodes of the table.
        if (const auto* seat = dynamic_cast<const engine::core::PlayerIndexProtocol*>(node)) {
            entry["seat"] = seat->getPlayerIndex();
            break;
        }
    }
}

}  // namespace lanterra
