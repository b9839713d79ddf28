#pragma once
// One card on the table: the face of a card in the chosen face style, the
// back in the chosen back style, or the face with the selection highlight.
// Sprites come from one process-wide pool so that dealing, playing and
// re-sorting stop allocating once the pool is warm; every sprite follows
// writes of the two style settings, so a new style shows at once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/widgets/DumpDescribable.h"
#include "engine/tarn/Types.h"
#include "gx/data/DataHandler.h"
#include "gx/pool/Pool.h"
#include "platform/render/Sprite.h"

namespace lanterra {

enum class CardState : std::uint32_t { Face = 0, Selected = 1, Back = 2 };

class CardSprite : public stage::Sprite, public DumpDescribable {
public:
    using Card = engine::tarn::Card;

    static constexpr const char* HilightName = "card-hilight";
    static constexpr const char* HilightFrame = "card-hilight.png";
    static constexpr const char* FocusName = "card-focus";
    static constexpr const char* FocusFrame = "card-focus.png";

    static CardSprite* create();
    // From the pool, reset: visible, face down, no highlight, no focus, scale 1,
    // rotation 0, opacity 255, at (0, 0), local z-order 0.
    static CardSprite* getSprite();
    static void recycleSprite(CardSprite* sprite);
    static gx::Pool<CardSprite>* s_cardPool_;

    // "card-back-N.png"
    static std::string getBackFrameName(unsigned backStyle);
    // The front style's lowest bit picks the faces, the next one the
    // four-colour deck (green clubs, blue diamonds).
    static constexpr unsigned ClassicFaces = 1;
    static constexpr unsigned FourColourDeck = 2;
    // "big-icon-3-4.png" (style 0), "classic-icon-3-4.png" (style 1);
    // "big-icon-3-3-four.png" for a club of the four-colour deck (style 2).
    static std::string getFaceFrameName(const Card& card, unsigned frontStyle);

    bool init() override;
    void onEnter() override;

    void setCard(const Card& card);
    const Card& getCard() const;
    void setState(CardState state);
    CardState getState() const { return state_; }
    bool isSelected() const { return state_ == CardState::Selected; }
    void setSelected(bool selected);
    // The keyboard's place in the hand: a ring of its own colour, apart from
    // the selection's glow, so both can be seen on one card.
    void setFocused(bool focused);
    bool isFocused() const { return focused_; }
    // A new sprite outside the pool with the same state and card.
    CardSprite* clone() const;
    void updateStyle();

    unsigned getBackStyle() const { return backStyle_; }
    unsigned getFrontStyle() const { return frontStyle_; }
    const std::string& getFrameName() const { return frameName_; }

    void describeForDump(nlohmann::json& entry) const override;

private:
    void updateDisplay();
    void displayFrame(const std::string& name);
    void showHilight(bool shown);
    void onStyleWritten(unsigned id, const std::string& value);

    unsigned backStyle_ = 0;
    unsigned frontStyle_ = 0;
    CardState state_ = CardState::Back;
    bool focused_ = false;
    std::optional<Card> card_;
    std::string frameName_;
    std::unique_ptr<gx::DataHandler> styleObserver_;
};

}  // namespace lanterra
