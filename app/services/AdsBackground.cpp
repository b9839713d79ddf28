/*
 * Lays two sprites over the widget's area and refits them whenever the size or the sprites change.
 * The scene file's reader hands the sprites in by member name; fit() then works from the current
 * content size and passes over a sprite that is not there yet.
 */
#include "app/services/AdsBackground.h"

#include <algorithm>

#include "app/widgets/SceneBinding.h"
#include "platform/core/base/Create.h"
#include "platform/render/Sprite.h"

namespace lanterra {

AdsBackground* AdsBackground::create() {
    auto* background = stage::makeAutoreleased<AdsBackground>();
    background->init();
    return background;
}

void AdsBackground::setContentSize(const stage::Size& size) {
    // The base class goes first, because fit() reads the size back from it.
    Widget::setContentSize(size);
    fit();
}

bool AdsBackground::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                              stage::Node* node) {
    return binding::assignMember(
        name, node, {LANTERRA_MEMBER(backgroundSprite_), LANTERRA_MEMBER(textSprite_)});
}

void AdsBackground::onNodeLoaded(stage::Node*, stage::NodeLoader*) {
    // The members arrive after the size; fit them to it now.
    fit();
}

void AdsBackground::fit() {
    const stage::Size size = getContentSize();
    const stage::Vec2 centre{size.width / 2, size.height / 2};
    if (backgroundSprite_) {
        const stage::Size own = backgroundSprite_->getContentSize();
        // A picture without a size would mean dividing by zero; it keeps its scale and is only
        // centred.
        if (own.width > 0 && own.height > 0) {
            backgroundSprite_->setScale(size.width / own.width, size.height / own.height);
        }
        backgroundSprite_->setAnchorPoint({0.5f, 0.5f});
        backgroundSprite_->setPosition(centre);
    }
    if (textSprite_) {
        const stage::Size own = textSprite_->getContentSize();
        if (own.width > 0 && own.height > 0) {
            // One scale for both directions keeps the proportions: in an area of 300 × 60 a 100 ×
            // 40 picture gets min(40 / 40, 200 / 100) = 1.
            textSprite_->setScale(
                std::min(size.height / TextShare / own.height, size.width / TextShare / own.width));
        }
        textSprite_->setAnchorPoint({0.5f, 0.5f});
        textSprite_->setPosition(centre);
    }
}

}  // namespace lanterra
