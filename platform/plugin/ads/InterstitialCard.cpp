#include "platform/plugin/ads/InterstitialCard.h"

#include "platform/core/actions/RepeatForever.h"
#include "platform/core/actions/RotateBy.h"
#include "platform/core/base/Create.h"
#include "platform/plugin/ads/AdStyle.h"
#include "platform/text/Label.h"

namespace veltro::plugin::ads {

// Fractions of the panel's height where each line sits.
namespace {
constexpr float TitleHeight = 0.80f;
constexpr float PictureHeight = 0.48f;
constexpr float BodyHeight = 0.16f;
constexpr float GlowTurnSeconds = 12.0f;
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
    glow->runAction(stage::RepeatForever::create(stage::RotateBy::create(GlowTurnSeconds, 360)));
    panel->addChild(glow);

    auto* box = picture(style::InterstitialPicture);
    box->setPosition(x, size.height * PictureHeight);
    panel->addChild(box);

    auto* title =
        text(style::InterstitialTitleKey, style::TitleFont, style::TitleFontSize, style::Gold);
    title->enableOutline(style::GoldDeep, 2);
    title->setPosition(x, size.height * TitleHeight);
    panel->addChild(title);

    auto* body =
        text(style::InterstitialBodyKey, style::BodyFont, style::BodyFontSize, style::Cream);
    body->setDimensions(size.width - 2 * style::PanelInset, 0);
    body->setHorizontalAlignment(stage::TextHAlignment::Center);
    body->setPosition(x, size.height * BodyHeight);
    panel->addChild(body);
    return true;
}

}  // namespace veltro::plugin::ads
