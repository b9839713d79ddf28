#include "app/interfaces/game-scene/dialogs/EndingScoreLayer.h"

#include <algorithm>
#include <cstdio>

#include "app/common/dialogs/GameUtils.h"
#include "app/components/DataKey.h"
#include "app/interfaces/game-scene/TableConstants.h"
#include "app/interfaces/game-scene/TableNavigation.h"
#include "app/services/AnalyticsInterface.h"
#include "app/services/AudioInterface.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/MultilingualLabel.h"
#include "app/widgets/SceneBinding.h"
#include "app/widgets/SceneUtils.h"
#include "gx/action/Sequence.h"
#include "gx/action/Spawn.h"
#include "gx/data/Data.h"
#include "platform/core/actions/ActionEase.h"
#include "platform/core/actions/ActionFloat.h"
#include "platform/core/actions/FadeIn.h"
#include "platform/core/actions/FadeOut.h"
#include "platform/core/actions/RepeatForever.h"
#include "platform/core/actions/RotateBy.h"
#include "platform/core/actions/ScaleTo.h"
#include "platform/core/base/Create.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

namespace lanterra {

namespace {

constexpr int LastPlace = 3;
constexpr std::uint8_t BackdropOpacity = 150;

std::string vipFrame(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "vip%d.png", level);
    return name;
}

}  // namespace

EndingScoreLayer* EndingScoreLayer::create() {
    auto* layer = stage::makeAutoreleased<EndingScoreLayer>();
    layer->init();
    return layer;
}

EndingScoreLayer* EndingScoreLayer::openNode() {
    auto* layer = dynamic_cast<EndingScoreLayer*>(SceneUtils::getInstance().openNode(SceneFile));
    if (layer != nullptr)
        layer->registerListener(layer);
    return layer;
}

bool EndingScoreLayer::init() {
    Dialog::init();
    setCascadeOpacityEnabled(true);
    addShowingTransition(gx::Spawn::create()
                             ->with(stage::ActionEase::backOut(stage::ScaleTo::create(0.25f, 1.0f)))
                             ->with(stage::FadeIn::create(0.2f)));
    addHidingTransition(gx::Spawn::create()
                            ->with(stage::ActionEase::backIn(stage::ScaleTo::create(0.2f, 0.7f)))
                            ->with(stage::FadeOut::create(0.2f)));
    addDialogWillShowCallback(
        [](Dialog* dialog) {
            dialog->setScale(0.7f);
            dialog->setOpacity(0);
        },
        0);
    return true;
}

void EndingScoreLayer::show(unsigned level) {
    if (getParent() == nullptr) {
        auto* backdrop = stage::LayerColor::create({0, 0, 0, BackdropOpacity});
        backdrop->addChild(this);
    }
    Dialog::show(level);
}

bool EndingScoreLayer::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                                 stage::Node* node) {
    return binding::assignMember(
        name, node,
        {LANTERRA_MEMBER(roundLightNext_), LANTERRA_MEMBER(roundLightCurrent_),
         LANTERRA_MEMBER(vipIconNext_), LANTERRA_MEMBER(vipIconCurrent_), LANTERRA_MEMBER(star1_),
         LANTERRA_MEMBER(star2_), LANTERRA_MEMBER(star3_), LANTERRA_MEMBER(txtVipNext_),
         LANTERRA_MEMBER(txtVipCurrent_), LANTERRA_MEMBER(txtReceiveStar_),
         LANTERRA_MEMBER(txtResult_), LANTERRA_MEMBER(txtTotalStar_), LANTERRA_MEMBER(txtRank_),
         LANTERRA_MEMBER(sprX_)});
}

bool EndingScoreLayer::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    return binding::resolveSelector(selector,
                                    {LANTERRA_HANDLER(EndingScoreLayer::onBackButtonPressed)});
}

void EndingScoreLayer::onEnter() {
    Dialog::onEnter();
    ServiceLocator::getAnalytics()->trackScreen("Ending score layer");
    // Entering again (a dialog over it closing) must not pay the stars twice.
    if (!shown_) {
        shown_ = true;
        updateUI();
    }
}

void EndingScoreLayer::onBackButtonPressed() {
    ServiceLocator::getAudio()->playSoundEffect(SoundEffect::ButtonClick);
    // An unchanged level shows the dialog's highest-rank form.
    addDialogDidHideCallback(
        [up = levelUp_, down = levelDown_, level = getDialogLevel() + 1](Dialog*) {
            navigation::openVipLevelDialog(level, up, !up && !down);
        },
        0);
    hide();
}

stage::Sprite* EndingScoreLayer::getStar(unsigned index) const {
    const std::array<stage::Sprite*, 3> stars = {star1_, star2_, star3_};
    return stars.at(index);
}

void EndingScoreLayer::animateVipIcons() {
    for (stage::Sprite* icon : {vipIconNext_, vipIconCurrent_}) {
        if (icon == nullptr)
            continue;
        icon->runAction(stage::RepeatForever::create(
            gx::Sequence::create()
                ->then(stage::ActionEase::backOut(
                    stage::ScaleTo::create(table::VipPulseTime, table::VipPulseHigh)))
                ->then(stage::ActionEase::backIn(
                    stage::ScaleTo::create(table::VipPulseTime, table::VipPulseLow)))));
    }
    for (stage::Sprite* light : {roundLightNext_, roundLightCurrent_}) {
        if (light == nullptr)
            continue;
        light->runAction(stage::RepeatForever::create(
            gx::Sequence::create()
                ->then(stage::RotateBy::create(table::VipLightTurnTime, 360))
                ->then([light] { light->setRotation(0); })));
    }
}

void EndingScoreLayer::showStars(int change) {
    auto shown = [](stage::Node* node, bool visible) {
        if (node != nullptr)
            node->setVisible(visible);
    };
    switch (change) {
        case 2:
            shown(star3_, false);
            break;
        case 1:
            shown(star1_, false);
            shown(star2_, false);
            shown(star3_, true);
            break;
        case 0:
            shown(star1_, false);
            shown(star2_, false);
            shown(star3_, false);
            break;
        default:
            shown(star1_, false);
            shown(star2_, false);
            shown(star3_, true);
            shown(sprX_, true);
            break;
    }
}

void EndingScoreLayer::updateUI() {
    animateVipIcons();
    if (txtRank_ != nullptr)
        txtRank_->setString(std::to_string(finalRank_ + 1));
    const int change = GameUtils::getStarsFromRank(finalRank_);
    if (txtReceiveStar_ != nullptr)
        txtReceiveStar_->setKey("ending_score_layer_receive_star", {std::to_string(change)});

    const int before = gx::get<Data<DataKey::Stars>>();
    const auto [oldLevel, oldWithin] = GameUtils::getVipInfo(before);
    // The level being climbed and the one it leads to (the top one has none
    // beyond it).
    if (oldWithin != 0) {
        if (vipIconCurrent_ != nullptr)
            vipIconCurrent_->setSpriteFrame(vipFrame(oldLevel));
        if (vipIconNext_ != nullptr)
            vipIconNext_->setSpriteFrame(vipFrame(std::min(oldLevel + 1, GameUtils::MaxRank)));
    }
    int after = before;
    gx::getAndSet<Data<DataKey::Stars>>([change, &after](int& stars) {
        stars = std::max(0, stars + change);
        after = stars;
    });
    if (txtTotalStar_ != nullptr) {
        stage::Text* label = txtTotalStar_;
        label->setString(std::to_string(before));
        label->runAction(stage::ActionFloat::create(
            table::StarCountTime, static_cast<float>(before), static_cast<float>(after),
            [label](float value) { label->setString(std::to_string(static_cast<int>(value))); }));
    }
    if (finalRank_ == LastPlace && txtReceiveStar_ != nullptr)
        txtReceiveStar_->setKey("ending_score_layer_take_star", {"1"});
    const int newLevel = GameUtils::getVipInfo(after).first;
    levelUp_ = newLevel > oldLevel;
    levelDown_ = newLevel < oldLevel;
    showStars(change);
}

}  // namespace lanterra
