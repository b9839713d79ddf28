/*
 * Combines a status sprite bound by name from the layout with a light added in code once loading
 * has finished. setRanking picks the picture and decides about the light, then leaves the reveal
 * to an action queued by showStatus. onNodeLoaded has to run before setRanking, or there is no
 * light to show.
 */
#include "app/interfaces/game-scene/table/FinishingAnimation.h"

#include "app/interfaces/game-scene/TableConstants.h"
#include "app/widgets/SceneBinding.h"
#include "platform/core/actions/CallFunc.h"
#include "platform/core/actions/RepeatForever.h"
#include "platform/core/actions/RotateBy.h"
#include "platform/core/base/Create.h"
#include "platform/render/Sprite.h"

namespace lanterra {

using engine::tarn::PlayerRanking;

FinishingAnimation* FinishingAnimation::create() {
    auto* badge = stage::makeAutoreleased<FinishingAnimation>();
    badge->init();
    return badge;
}

bool FinishingAnimation::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                                   stage::Node* node) {
    return binding::assignMember(name, node, {LANTERRA_MEMBER(sprStatus_)});
}

void FinishingAnimation::onNodeLoaded(stage::Node*, stage::NodeLoader*) {
    int statusZ = 0;
    if (sprStatus_ != nullptr) {
        sprStatus_->setVisible(false);
        statusZ = sprStatus_->getLocalZOrder();
    }
    light_ = stage::Sprite::createWithSpriteFrameName(LightFrame);
    light_->setPositionNormalized({0.5f, 0.5f});
    light_->setVisible(false);
    light_->setScale(table::BadgeLightScale);
    light_->setOpacity(table::BadgeLightOpacity);
    light_->runAction(stage::RepeatForever::create(
        stage::RotateBy::create(table::BadgeLightStepTime, table::BadgeLightStep)));
    // One step below the status sprite, so the light lies behind the picture: a status at 3 puts
    // it at 2, and with no status sprite it goes to -1.
    addChild(light_, statusZ - 1);
}

void FinishingAnimation::setRanking(PlayerRanking ranking) {
    // Put out first, so a badge that showed First and now gets Third does not keep its light.
    if (light_ != nullptr)
        light_->setVisible(false);
    const char* frame = nullptr;
    bool lit = false;
    switch (ranking) {
        case PlayerRanking::First:
        case PlayerRanking::FirstFreezing:
            frame = "Nhat.png";
            lit = true;
            break;
        case PlayerRanking::Second:
            frame = "Nhi.png";
            lit = true;
            break;
        case PlayerRanking::Third:
            frame = "Ba.png";
            break;
        case PlayerRanking::Fourth:
            frame = "Bet.png";
            break;
        // Any other ranking ends here, before the status is revealed.
        default:
            return;
    }
    // Called before the frame is set, yet the old picture does not flash up, because the action
    // makes the sprite visible only later.
    showStatus(sprStatus_);
    if (lit && light_ != nullptr)
        light_->setVisible(true);
    if (sprStatus_ != nullptr)
        sprStatus_->setSpriteFrame(frame);
}

void FinishingAnimation::showStatus(stage::Sprite* status) {
    if (status != nullptr)
        runAction(stage::CallFunc::create([status] { status->setVisible(true); }));
}

}  // namespace lanterra
