/*
 * Builds an advert card on the panel that initCard sets up: a rotating glow, a fan of card
 * pictures with two chips at its foot, then a title and a body line. create makes the object and
 * runs init, and init calls addFan between the glow and the texts. Positions are worked out from
 * the panel's content size, so the panel must exist before anything is placed.
 */
#include "platform/plugin/ads/InterstitialCard.h"

#include <iterator>

#include "platform/core/actions/RepeatForever.h"
#include "platform/core/actions/RotateBy.h"
#include "platform/core/base/Create.h"
#include "platform/plugin/ads/AdStyle.h"
#include "platform/text/Label.h"

namespace veltro::plugin::ads {

// Fractions of the panel's height where each line sits.
namespace {
constexpr float TitleHeight = 0.78f;
constexpr float PictureHeight = 0.50f;
constexpr float FanFootHeight = 0.27f;
constexpr float BodyHeight = 0.15f;
constexpr float GlowTurnSeconds = 12.0f;
// Chips lie at the fan's foot, this far to each side.
constexpr float ChipOffsetX = 44.0f;
constexpr float ChipRise = 22.0f;
}  // namespace

InterstitialCard* InterstitialCard::create() {
    auto* card = stage::makeAutoreleased<InterstitialCard>();
    card->init();
    return card;
}

bool InterstitialCard::init() {
    initCard(style::InterstitialCardName, style::InterstitialPanel);
    stage::Node* panel = getPanel();
    const stage::Size size = panel->getContentSize();
    const float x = size.width / 2;

    auto* glow = picture(style::GlowFrame);
    glow->setPosition(x, size.height * PictureHeight);
    glow->setScale(style::GlowScale);
    glow->setOpacity(150);
    // One turn of 360 degrees takes 12 seconds and ends at the angle where it began, so the
    // endless repeat shows no jump.
    glow->runAction(stage::RepeatForever::create(stage::RotateBy::create(GlowTurnSeconds, 360)));
    panel->addChild(glow);

    addFan({x, size.height * FanFootHeight});

    auto* title =
        text(style::InterstitialTitleKey, style::TitleFont, style::TitleFontSize, style::Gold);
    title->enableOutline(style::GoldDeep, 2);
    title->setPosition(x, size.height * TitleHeight);
    panel->addChild(title);

    auto* body =
        text(style::InterstitialBodyKey, style::BodyFont, style::BodyFontSize, style::Cream);
    // The inset is taken off twice, once for each side, so the wrapped text stays centred with
    // equal margins.
    body->setDimensions(size.width - 2 * style::PanelInset, 0);
    body->setHorizontalAlignment(stage::TextHAlignment::Center);
    body->setPosition(x, size.height * BodyHeight);
    panel->addChild(body);
    return true;
}

void InterstitialCard::addFan(const stage::Vec2& foot) {
    stage::Node* panel = getPanel();
    // Counted from the table itself, so the loop and the spread below follow when frames are added
    // or removed.
    const int count = static_cast<int>(std::size(style::FanFrames));
    for (int i = 0; i < count; ++i) {
        auto* card = picture(style::FanFrames[i]);
        // Turned about a point below the cards, so they spread like a hand.
        card->setAnchorPoint({0.5f, -0.25f});
        card->setScale(style::FanCardScale);
        // Subtracting half of count - 1 centres the fan on upright: four frames give factors of
        // -1.5, -0.5, 0.5 and 1.5 times the spread. Dividing by 2.0f matters, since integer
        // division would turn 1.5 into 1 and tilt the whole fan.
        card->setRotation((i - (count - 1) / 2.0f) * style::FanSpreadDegrees);
        card->setPosition(foot);
        panel->addChild(card);
    }
    const char* chips[] = {style::ChipFrame, style::CoinFrame};
    for (int side = 0; side < 2; ++side) {
        auto* chip = picture(chips[side]);
        chip->setPosition(foot.x + (side == 0 ? -ChipOffsetX : ChipOffsetX), foot.y + ChipRise);
        panel->addChild(chip);
    }
}

}  // namespace veltro::plugin::ads
