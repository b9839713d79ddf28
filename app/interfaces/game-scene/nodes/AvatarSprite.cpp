/*
 * Shows a player's picture, name, turn border and, where enabled, money. While the scene loads,
 * hasMoney_ is read from a custom property and the nodes are bound; onNodeLoaded then blanks the
 * money, hides the border and connects the avatar button. Later calls change the bound nodes and
 * skip those the scene lacks.
 */
#include "app/interfaces/game-scene/nodes/AvatarSprite.h"

#include <variant>

#include "app/components/Money.h"
#include "app/components/PlayerProfile.h"
#include "app/interfaces/game-scene/nodes/Emotion.h"
#include "app/interfaces/game-scene/nodes/EmotionUtils.h"
#include "app/interfaces/game-scene/nodes/SeatTimings.h"
#include "app/widgets/MultilingualLabel.h"
#include "app/widgets/SceneBinding.h"
#include "gx/node/NodeFunctions.h"
#include "platform/core/base/Create.h"
#include "platform/core/base/Log.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lanterra {

AvatarSprite* AvatarSprite::create() {
    auto* avatar = stage::makeAutoreleased<AvatarSprite>();
    avatar->init();
    return avatar;
}

bool AvatarSprite::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                             stage::Node* node) {
    return binding::assignMember(name, node,
                                 {LANTERRA_MEMBER(avatarSprite_), LANTERRA_MEMBER(nameLabel_),
                                  LANTERRA_MEMBER(borderSprite_), LANTERRA_MEMBER(moneyLabel_),
                                  LANTERRA_MEMBER(moneyLayer_), LANTERRA_MEMBER(emotionNode_)});
}

// Returning false reports the property as not handled. The expected name with a value other than a
// bool is a mistake in the scene and trips the assertion.
bool AvatarSprite::onAssignCCBCustomProperty(stage::Ref* target, const std::string& name,
                                             const stage::PropertyData& value) {
    if (target != this || name != HasMoneyProperty)
        return false;
    if (const bool* flag = std::get_if<bool>(&value)) {
        hasMoney_ = *flag;
        return true;
    }
    STAGE_ASSERT_FAIL();
    return false;
}

void AvatarSprite::onNodeLoaded(stage::Node*, stage::NodeLoader*) {
    if (moneyLabel_ != nullptr)
        moneyLabel_->setString("");
    hideBorder();
    // The listener captures this, so the button must not outlive the avatar.
    if (avatarSprite_ != nullptr)
        avatarSprite_->addClickEventListener([this](stage::Ref*) { onAvatarButtonPressed(); });
}

void AvatarSprite::setProfile(const PlayerProfile& profile) {
    if (avatarSprite_ != nullptr) {
        avatarSprite_->loadTextureNormal(profile.getSpriteFrameName(),
                                         stage::Widget::TextureResType::Plist);
    }
    if (nameLabel_ == nullptr)
        return;
    // An empty profile name stands for the user, who gets a fixed text key.
    nameLabel_->setKey(profile.getName().empty() ? "player_name_me"
                                                 : getMultilingualNameKey(profile));
    nameLabel_->setVisible(true);
}

// Does nothing unless the scene switched money on, so callers need not know which kind of avatar
// they hold.
void AvatarSprite::setMoney(long long money) {
    if (!hasMoney_ || moneyLabel_ == nullptr)
        return;
    moneyLabel_->setString(formatMoney(money, false));
    if (moneyLayer_ != nullptr) {
        // Zeroed before measuring, so that the size left by an earlier, longer amount does not
        // carry over into the new one.
        moneyLayer_->setContentSize({0, 0});
        moneyLayer_->setContentSize(gx::getCascadeContentSize(moneyLayer_, 1).size);
    }
}

void AvatarSprite::showBorder() const {
    if (borderSprite_ != nullptr)
        borderSprite_->setVisible(true);
}

void AvatarSprite::hideBorder() const {
    if (borderSprite_ != nullptr)
        borderSprite_->setVisible(false);
}

bool AvatarSprite::isBorderShown() const {
    return borderSprite_ != nullptr && borderSprite_->isVisible();
}

void AvatarSprite::onAvatarButtonPressed() {
    EmotionUtils::showEmotionSprite(*emotions::Angry, emotionNode_, timing::EmotionDuration);
}

}  // namespace lanterra
