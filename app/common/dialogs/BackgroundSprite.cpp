/*
 * Shows the stored background picture and scales it to the window. onEnter loads the stored
 * choice, and an observer on the data store follows later changes of the index; both end in
 * updateSprite, which swaps the texture and then fits it, because the scale depends on the new
 * picture's size.
 */
#include "app/common/dialogs/BackgroundSprite.h"

#include <algorithm>
#include <charconv>

#include "app/components/DataKey.h"
#include "gx/data/Data.h"
#include "gx/data/DataHandler.h"
#include "platform/core/base/Create.h"
#include "platform/core/scene/Director.h"

namespace lanterra {

BackgroundSprite* BackgroundSprite::create(ResolutionPolicy policy) {
    auto* sprite = stage::makeAutoreleased<BackgroundSprite>(policy);
    sprite->init();
    sprite->setAnchorPoint({0.5f, 0.5f});
    return sprite;
}

std::string BackgroundSprite::getPictureName(unsigned index) {
    return "background-" + std::to_string(index) + ".jpg";
}

BackgroundSprite::BackgroundSprite(ResolutionPolicy policy) : policy_(policy) {}

// Defined here because the header only forward-declares gx::DataHandler, and destroying the
// unique_ptr needs the full type.
BackgroundSprite::~BackgroundSprite() = default;

bool BackgroundSprite::init() {
    if (!Sprite::init())
        return false;
    observer_ = std::make_unique<gx::DataHandler>(gx::DataHandler::LowestPriority);
    observer_->setCallback(gx::DataHandler::Setter([this](unsigned id, const std::string&,
                                                          const std::string& value) {
        if (id != toId(DataKey::BackgroundIndex))
            return;
        unsigned index = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
        // The whole string must be a number: "3" is shown, while "3x" and "-1" leave the picture
        // as it is.
        if (error == std::errc{} && end == value.data() + value.size())
            updateSprite(index);
    }));
    return true;
}

void BackgroundSprite::onEnter() {
    Sprite::onEnter();
    // Writing the value back stores the default of a fresh save.
    const unsigned index = gx::get<Data<DataKey::BackgroundIndex>>();
    gx::set<Data<DataKey::BackgroundIndex>>(index);
    updateSprite(index);
}

void BackgroundSprite::onNodeLoaded(stage::Node*, stage::NodeLoader*) {
    fitToWindow();
}

void BackgroundSprite::updateSprite() {
    updateSprite(gx::get<Data<DataKey::BackgroundIndex>>());
}

void BackgroundSprite::updateSprite(unsigned index) {
    shown_ = index;
    setTexture(getPictureName(index));
    fitToWindow();
}

void BackgroundSprite::fitToWindow() {
    const stage::Size picture = getContentSize();
    if (picture.width <= 0 || picture.height <= 0)
        return;
    const stage::Size window = stage::Director::getInstance().getWinSize();
    const float sx = window.width / picture.width;
    const float sy = window.height / picture.height;
    // A 1000 x 500 picture in a 1200 x 900 window has ratios 1.2 and 1.8: NoBorder scales both
    // ways by 1.8 and lets the width overflow to 1800; otherwise the sides are stretched
    // separately to 1200 x 900.
    if (policy_ == ResolutionPolicy::NoBorder) {
        setScale(std::max(sx, sy));
    } else {
        setScaleX(sx);
        setScaleY(sy);
    }
}

}  // namespace lanterra
