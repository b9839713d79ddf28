/*
 * Builds a banner of a fixed size: a felt ground with a gold edge on top, an icon and a line of
 * text centred as one group, and the ad tag at the right end. The layout is worked out once from
 * the size passed in, so another size needs a new banner.
 */
#include "platform/plugin/ads/BannerStrip.h"

#include <algorithm>

#include "platform/core/base/Create.h"
#include "platform/plugin/ads/AdCard.h"
#include "platform/plugin/ads/AdStyle.h"
#include "platform/render/LayerColor.h"
#include "platform/text/Label.h"

namespace veltro::plugin::ads {

namespace {
constexpr float EdgeHeight = 1.5f;
}  // namespace

BannerStrip* BannerStrip::create(const stage::Size& size) {
    auto* banner = stage::makeAutoreleased<BannerStrip>();
    banner->initWithSize(size);
    return banner;
}

bool BannerStrip::initWithSize(const stage::Size& size) {
    Widget::init();
    setName(style::BannerName);
    setAnchorPoint({0, 0});
    setContentSize(size);
    // A banner takes its own taps, as a platform's ad view does.
    setTouchEnabled(true);
    addChild(stage::LayerColor::create(style::FeltDark, size.width, size.height));
    auto* edge = stage::LayerColor::create(style::Gold, size.width, EdgeHeight);
    edge->setPosition(0, size.height - EdgeHeight);
    addChild(edge);

    auto* chip = AdCard::picture(style::BannerIcon);
    // The empty sprite that stands in for a missing picture can have no height; the floor of 1
    // avoids a division by zero.
    const float chipHeight = std::max(1.0f, chip->getContentSize().height);
    chip->setScale(size.height * style::BannerIconHeightShare / chipHeight);
    auto* line =
        AdCard::text(style::BannerKey, style::TitleFont, style::BannerFontSize, style::GoldLight);
    // The content size ignores the scale, so it is multiplied in here.
    const float chipWidth = chip->getContentSize().width * chip->getScale();
    const float gap = style::CloseButtonMargin;
    // Half of what icon, gap and text leave free: in a width of 320, with 30, 10 and 200, that is
    // 80 / 2 = 40.
    const float left = (size.width - chipWidth - gap - line->getContentSize().width) / 2;
    chip->setPosition(left + chipWidth / 2, size.height / 2);
    line->setPosition(left + chipWidth + gap + line->getContentSize().width / 2, size.height / 2);
    addChild(chip);
    addChild(line);

    auto* tag = AdCard::text(style::TagKey, style::TitleFont, style::TagFontSize, style::Gold);
    // Anchored at its right end, so a longer text grows inwards.
    tag->setAnchorPoint({1, 0.5f});
    tag->setPosition(size.width - gap, size.height / 2);
    addChild(tag);
    return true;
}

}  // namespace veltro::plugin::ads
