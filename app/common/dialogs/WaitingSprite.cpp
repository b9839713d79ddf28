/*
 * Turns the sprite bound from the scene file for as long as the widget is shown. The reader must
 * assign waitingRun_ before the widget enters the scene; otherwise onEnter leaves it still.
 */
#include "app/common/dialogs/WaitingSprite.h"

#include "app/widgets/SceneBinding.h"
#include "app/widgets/SceneUtils.h"
#include "platform/core/actions/RepeatForever.h"
#include "platform/core/actions/RotateBy.h"
#include "platform/core/base/Create.h"
#include "platform/render/Sprite.h"

namespace lanterra {

WaitingSprite* WaitingSprite::create() {
    auto* sprite = stage::makeAutoreleased<WaitingSprite>();
    sprite->init();
    return sprite;
}

WaitingSprite* WaitingSprite::openNode() {
    return dynamic_cast<WaitingSprite*>(SceneUtils::getInstance().openNode(SceneFile));
}

void WaitingSprite::onEnter() {
    Widget::onEnter();
    if (waitingRun_ == nullptr)
        return;
    // onEnter runs at each showing, so the old turn is stopped first; two together would double
    // the speed of 360 degrees in 0.6 seconds.
    waitingRun_->stopAllActions();
    waitingRun_->runAction(stage::RepeatForever::create(stage::RotateBy::create(TurnSeconds, 360)));
}

bool WaitingSprite::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                              stage::Node* node) {
    return binding::assignMember(name, node, {LANTERRA_MEMBER(waitingRun_)});
}

}  // namespace lanterra
