/*
 * Shows the progress of a rewarded video as a number on a star, a filling bar and a hint line.
 * init builds the parts and keeps the countdown, the hint and the bar's fill as members, because
 * setProgress and showRewarded change them later. Progress comes in from outside through
 * setProgress; the card runs no clock here.
 */
#include "platform/plugin/ads/RewardedVideoCard.h"

#include <algorithm>
#include <cmath>

#include "platform/core/base/Create.h"
#include "platform/plugin/ads/AdStyle.h"
#include "platform/plugin/ads/AdTexts.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/text/Label.h"

namespace veltro::plugin::ads {

// Fractions of the panel's height where each line sits.
namespace {
constexpr float TitleHeight = 0.78f;
constexpr float CountdownHeight = 0.51f;
constexpr float BarHeight = 0.27f;
constexpr float HintHeight = 0.12f;
}  // namespace

RewardedVideoCard* RewardedVideoCard::create() {
    auto* card = stage::makeAutoreleased<RewardedVideoCard>();
    card->init();
    return card;
}

bool RewardedVideoCard::init() {
    initCard(style::VideoCardName, style::VideoPanel);
    stage::Node* panel = getPanel();
    const stage::Size size = panel->getContentSize();
    const float x = size.width / 2;

    auto* title = text(style::VideoTitleKey, style::TitleFont, style::TitleFontSize, style::Gold);
    title->enableOutline(style::GoldDeep, 2);
    title->setPosition(x, size.height * TitleHeight);
    panel->addChild(title);

    // The seconds left stand on a lucky star, over a glow.
    auto* glow = picture(style::GlowFrame);
    glow->setPosition(x, size.height * CountdownHeight);
    glow->setScale(style::GlowScale * 0.8f);
    glow->setOpacity(130);
    panel->addChild(glow);
    auto* star = picture(style::VideoPicture);
    star->setPosition(x, size.height * CountdownHeight);
    // Scales the star by its height to twice the countdown radius, whatever the size of the
    // picture. The lower bound of 1 keeps a picture without height from causing a division by
    // zero.
    star->setScale(2 * style::CountdownRadius / std::max(1.0f, star->getContentSize().height));
    panel->addChild(star);
    countdown_ = stage::Label::createWithTTF("", style::TitleFont, style::CountdownFontSize);
    countdown_->setName(style::CountdownName);
    countdown_->setAnchorPoint({0.5f, 0.5f});
    countdown_->setTextColor(style::Cream);
    countdown_->enableOutline(style::GoldDeep, 3);
    countdown_->setPosition(x, size.height * CountdownHeight);
    panel->addChild(countdown_.get());

    buildProgressBar({x, size.height * BarHeight});

    hint_ = text(style::VideoHintKey, style::BodyFont, style::BodyFontSize, style::Cream);
    hint_->setPosition(x, size.height * HintHeight);
    panel->addChild(hint_.get());
    // Must come after the label and the bar are built, since it writes to both. progress_ starts
    // at -1, which no clamped fraction can equal, so this first call gets past the early return
    // and shows the full time.
    setProgress(0, style::VideoSeconds);
    return true;
}

void RewardedVideoCard::buildProgressBar(const stage::Vec2& centre) {
    auto* track = stage::Scale9Sprite::create();
    track->setName(style::ProgressName);
    track->setSpriteFrame(
        stage::SpriteFrameCache::getInstance().getSpriteFrameByName(style::TrackFrame));
    track->setContentSize({style::ProgressBarWidth, style::ProgressBarHeight});
    track->setAnchorPoint({0.5f, 0.5f});
    track->setPosition(centre);
    getPanel()->addChild(track);
    // The fill lies inside the track with an inset at each end. This is its width at fraction 1;
    // it is created with width 0 and grows from the left.
    fillWidth_ = style::ProgressBarWidth - 2 * style::ProgressFillInsetX;
    fill_ = stage::LayerColor::create(style::Gold, 0,
                                      style::ProgressBarHeight - 2 * style::ProgressFillInsetY);
    fill_->setPosition(style::ProgressFillInsetX, style::ProgressFillInsetY);
    track->addChild(fill_.get());
}

void RewardedVideoCard::setProgress(float fraction, float secondsLeft) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // A repeated fraction returns before secondsLeft is looked at, so the number changes only when
    // the fraction changes too.
    if (fraction == progress_) {
        return;
    }
    progress_ = fraction;
    fill_->setContentSize({fillWidth_ * fraction, fill_->getContentSize().height});
    // Whole seconds, counted up: "5" for the first second, "1" for the last.
    const int shown = static_cast<int>(std::ceil(std::max(0.0f, secondsLeft)));
    // For example, 4.2 seconds left shows "5" and 0.3 shows "1", while 0 or less leaves the label
    // empty.
    const std::string digits = shown > 0 ? std::to_string(shown) : "";
    if (countdown_->getString() != digits) {
        countdown_->setString(digits);
    }
}

void RewardedVideoCard::showRewarded() {
    // Comes first because it may clear the digits, which would wipe out the tick. Afterwards
    // progress_ is 1, so further calls with a fraction of 1 or more return early and leave the
    // tick standing.
    setProgress(1, 0);
    countdown_->setString("\u2713");
    hint_->setString(AdTexts::get(style::VideoDoneKey));
    hint_->setTextColor(style::GoldLight);
}

}  // namespace veltro::plugin::ads
