/*
 * Binds the demo scene's nodes and button handlers by name, then starts endless card and chip
 * animations and a single title drop on the first entry. Nodes the scene did not supply stay null
 * and are skipped. One handler opens the dialog and keeps a reference to it, the other flips a
 * button's enabled state.
 */
#include "app/main/DemoLayer.h"

#include "app/main/DemoDialog.h"
#include "app/widgets/SceneBinding.h"
#include "gx/action/Sequence.h"
#include "platform/core/actions/ActionEase.h"
#include "platform/core/actions/MoveBy.h"
#include "platform/core/actions/MoveTo.h"
#include "platform/core/actions/RepeatForever.h"
#include "platform/core/actions/RotateBy.h"
#include "platform/core/actions/RotateTo.h"
#include "platform/core/actions/ScaleBy.h"
#include "platform/core/actions/ScaleTo.h"
#include "platform/core/base/Create.h"

namespace lanterra::viewer {

DemoLayer* DemoLayer::create() {
    auto* layer = stage::makeAutoreleased<DemoLayer>();
    layer->init();
    layer->setAnchorPoint(stage::Vec2::zero());
    return layer;
}

bool DemoLayer::onAssignCCBMemberVariable(stage::Ref*, const std::string& name, stage::Node* node) {
    return binding::assignMember(
        name, node,
        {LANTERRA_MEMBER(cards_), LANTERRA_MEMBER(chip_), LANTERRA_MEMBER(title_),
         LANTERRA_MEMBER(dialogButton_), LANTERRA_MEMBER(disabledButton_)});
}

bool DemoLayer::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    return binding::resolveSelector(selector,
                                    {LANTERRA_HANDLER(DemoLayer::onShowDialogPressed),
                                     LANTERRA_HANDLER(DemoLayer::onToggleDisabledPressed)});
}

void DemoLayer::onEnter() {
    stage::Layout::onEnter();
    // onEnter can run again when the layer re-enters a scene; without the flag a second set of
    // endless actions would be stacked on the first.
    if (!animated_) {
        animated_ = true;
        animate();
    }
}

void DemoLayer::animate() {
    if (cards_ != nullptr) {
        // The index staggers the hops: card 0 starts at once, card 3 after 0.15 s. The delay is
        // inside the repeated sequence, so card 0 has a cycle of 1.8 s and card 3 one of 1.95 s.
        // The moves of +14 and -14 cancel, which brings each card back to its place.
        int index = 0;
        for (stage::Node* card : cards_->getChildren()) {
            // The hand's wave: each card in turn hops up and settles.
            card->runAction(stage::RepeatForever::create(
                gx::Sequence::create()
                    ->delay(index++ * 0.05f)
                    ->then(stage::ActionEase::backOut(stage::MoveBy::create(0.15f, {0, 14})))
                    ->then(stage::ActionEase::backIn(stage::MoveBy::create(0.15f, {0, -14})))
                    ->delay(1.5f)));
        }
    }
    // ScaleTo takes absolute scales, so after the first swell the chip swings between 0.95 and 1.1
    // whatever scale the scene gave it.
    if (chip_ != nullptr) {
        chip_->runAction(stage::RepeatForever::create(
            gx::Sequence::create()
                ->then(stage::ActionEase::backOut(stage::ScaleTo::create(1.0f, 1.1f)))
                ->then(stage::ActionEase::backIn(stage::ScaleTo::create(1.0f, 0.95f)))));
    }
    // Lifted by 60 and moved down by 60, the title ends where the scene file put it: from 400 it
    // jumps to 460 and drops back to 400.
    if (title_ != nullptr) {
        title_->setPositionY(title_->getPositionY() + 60);
        title_->runAction(
            stage::ActionEase::elasticOut(stage::MoveBy::create(0.9f, {0, -60}), 1.0f));
    }
}

void DemoLayer::onShowDialogPressed() {
    // The reference outlives the closing, so a non-null dialog_ does not mean an open one; a
    // container that still has a parent does. A closed dialog is replaced by a fresh one.
    if (dialog_ && dialog_->getContainer() && dialog_->getContainer()->getParent()) {
        return;
    }
    dialog_ = DemoDialog::openNode();
    if (dialog_) {
        dialog_->show();
    }
}

void DemoLayer::onToggleDisabledPressed() {
    if (disabledButton_ != nullptr) {
        disabledButton_->setEnabled(!disabledButton_->isEnabled());
    }
}

}  // namespace lanterra::viewer
