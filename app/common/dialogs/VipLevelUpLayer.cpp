/*
 * Shows the rank that the stored stars give and leads on to the next screen once the layer has
 * hidden. openNode loads the scene file, whose reader fills the member pointers by name; entering
 * the scene then runs updateUI, which fills the texts and starts the animations. Leaving goes
 * through hide, and the callback added in init picks the next step.
 */
#include "app/common/dialogs/VipLevelUpLayer.h"

#include "app/common/dialogs/DialogBackdrop.h"
#include "app/common/dialogs/DialogWidgets.h"
#include "app/common/dialogs/GameUtils.h"
#include "app/components/DataKey.h"
#include "app/interfaces/home-scene/HomeScene.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/MultilingualLabel.h"
#include "app/widgets/SceneBinding.h"
#include "app/widgets/SceneUtils.h"
#include "gx/action/Sequence.h"
#include "gx/data/Data.h"
#include "platform/core/actions/ActionEase.h"
#include "platform/core/actions/CallFunc.h"
#include "platform/core/actions/RepeatForever.h"
#include "platform/core/actions/RotateBy.h"
#include "platform/core/actions/ScaleTo.h"
#include "platform/core/base/Create.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

namespace lanterra {
namespace {

// One cycle takes 4 seconds: 2 up to scale 1.05 and 2 down to 0.95. Earlier actions are stopped
// first because updateUI may run again, and two pulses would fight over the scale.
void pulse(stage::Node* icon) {
    icon->stopAllActions();
    icon->runAction(stage::RepeatForever::create(
        gx::Sequence::create()
            ->then(stage::ActionEase::backOut(
                stage::ScaleTo::create(VipLevelUpLayer::PulseSeconds, VipLevelUpLayer::PulseHigh)))
            ->then(stage::ActionEase::backIn(stage::ScaleTo::create(VipLevelUpLayer::PulseSeconds,
                                                                    VipLevelUpLayer::PulseLow)))));
}

// The angle starts again from 0 after each turn, so it never grows.
void turn(stage::Node* light) {
    // The callback can hold a bare pointer because the action that calls it runs on this same
    // light.
    light->stopAllActions();
    light->runAction(stage::RepeatForever::create(
        gx::Sequence::create()
            ->then(stage::RotateBy::create(VipLevelUpLayer::LightTurnSeconds, 360))
            ->then(stage::CallFunc::create([light] { light->setRotation(0); }))));
}

}  // namespace

VipLevelUpLayer* VipLevelUpLayer::create() {
    auto* layer = stage::makeAutoreleased<VipLevelUpLayer>();
    layer->init();
    return layer;
}

VipLevelUpLayer* VipLevelUpLayer::openNode() {
    auto* layer = dynamic_cast<VipLevelUpLayer*>(SceneUtils::getInstance().openNode(SceneFile));
    // The cast gives null both for a failed load and for a root node of another class; only a real
    // layer is registered for the back button. create does not register.
    if (layer != nullptr)
        layer->registerListener(layer);
    return layer;
}

bool VipLevelUpLayer::init() {
    Dialog::init();
    DialogBackdrop::install(this);
    addDialogDidHideCallback(
        [this](Dialog*) {
            // The step may replace the scene, and this layer with it.
            if (const auto next = onClosed_) {
                // Runs the local copy, so the function outlives its own call even if the layer and
                // onClosed_ are destroyed meanwhile.
                next();
            } else {
                HomeScene::openScene();
            }
        },
        0);
    return true;
}

void VipLevelUpLayer::onEnter() {
    Dialog::onEnter();
    // The setters only store their flags, so they must be called before the layer enters the
    // scene, or be followed by another updateUI.
    updateUI();
    ServiceLocator::getAnalytics()->trackScreen("Vip level up layer");
}

bool VipLevelUpLayer::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                                stage::Node* node) {
    return binding::assignMember(name, node,
                                 {LANTERRA_MEMBER(roundLight_), LANTERRA_MEMBER(vipIcon_),
                                  LANTERRA_MEMBER(txtVip_), LANTERRA_MEMBER(txtResult_)});
}

bool VipLevelUpLayer::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    return binding::resolveSelector(selector,
                                    {LANTERRA_HANDLER(VipLevelUpLayer::onBackButtonPressed)});
}

void VipLevelUpLayer::updateUI() {
    const int rank = GameUtils::getVipInfo(gx::get<Data<DataKey::Stars>>()).first;
    // A pointer stays null when the scene file has no node of that name; that part is then left
    // out.
    if (vipIcon_ != nullptr) {
        vipIcon_->setSpriteFrame(GameUtils::getVipIconFrame(rank));
        pulse(vipIcon_);
    }
    if (roundLight_ != nullptr)
        turn(roundLight_);
    GameUtils::showVipName(txtVip_, rank, 0);
    if (txtResult_ != nullptr) {
        // The top rank wins over the direction: with both flags set the text is the "max" one, and
        // with neither set it is the "down" one.
        txtResult_->setKey(isMaxRank_   ? "vip_level_up_layer_result_max"
                           : isLevelUp_ ? "vip_level_up_layer_result_up"
                                        : "vip_level_up_layer_result_down");
    }
}

void VipLevelUpLayer::onBackButtonPressed() {
    dialogs::playClickSound();
    hide();
}

}  // namespace lanterra
