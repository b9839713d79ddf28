/*
 * Shows the result of a match and settles its stars the first time the layer enters the scene. The
 * final rank must be set before then, because updateUI reads it, pays the stars and compares the
 * VIP level before and after. The resulting flags wait until the back button closes the layer,
 * when they decide whether the VIP dialog opens or the onClosed_ callback runs directly. The nodes
 * are bound by member name from the scene file, so the code that fills them checks for null.
 */
#include "app/interfaces/game-scene/dialogs/EndingScoreLayer.h"

#include <algorithm>
#include <cstdio>

#include "app/common/dialogs/GameUtils.h"
#include "app/components/DataKey.h"
#include "app/components/Preferences.h"
#include "app/interfaces/game-scene/TableConstants.h"
#include "app/interfaces/game-scene/TableNavigation.h"
#include "app/services/AnalyticsInterface.h"
#include "app/services/AudioInterface.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/MultilingualLabel.h"
#include "app/widgets/SceneBinding.h"
#include "app/widgets/SceneUtils.h"
#include "gx/action/Sequence.h"
#include "gx/data/Data.h"
#include "gx/dialog/PopTransitions.h"
#include "platform/core/actions/ActionEase.h"
#include "platform/core/actions/ActionFloat.h"
#include "platform/core/actions/RepeatForever.h"
#include "platform/core/actions/RotateBy.h"
#include "platform/core/actions/ScaleTo.h"
#include "platform/core/base/Create.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

namespace lanterra {

namespace {

// Places count from 0, so this is the one shown as 4.
constexpr int LastPlace = 3;
constexpr std::uint8_t BackdropOpacity = 150;

}  // namespace

EndingScoreLayer* EndingScoreLayer::create() {
    auto* layer = stage::makeAutoreleased<EndingScoreLayer>();
    layer->init();
    return layer;
}

EndingScoreLayer* EndingScoreLayer::openNode() {
    auto* layer = dynamic_cast<EndingScoreLayer*>(SceneUtils::getInstance().openNode(SceneFile));
    // The layer listens for its own back button; create() alone does not register it.
    if (layer != nullptr)
        layer->registerListener(layer);
    return layer;
}

bool EndingScoreLayer::init() {
    Dialog::init();
    gx::dialog::addPopTransitions(this);
    return true;
}

void EndingScoreLayer::show(unsigned level) {
    // Only a layer without a parent gets a backdrop, so showing it again while attached does not
    // nest a second one.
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
    // The VIP dialog takes the level this layer leaves free. Below the top
    // rank, an unchanged rank has nothing to announce.
    const bool announce = levelUp_ || levelDown_ || levelAfter_ == GameUtils::MaxRank;
    // The layer may be gone when this runs, so the flags, the next step and the dialog level are
    // copied instead of reached through `this`. It is added before hide(), so that it is in place
    // when the hiding ends.
    addDialogDidHideCallback(
        [announce, up = levelUp_, down = levelDown_, next = onClosed_,
         level = getDialogLevel()](Dialog*) {
            // An unchanged level below the top skips the dialog and runs `next` at once. A rise
            // opens it with `up` set, and staying at the top opens it with the third argument
            // true. The dialog is then handed `next`.
            if (announce) {
                navigation::openVipLevelDialog(level, up, !up && !down, next);
            } else if (next) {
                next();
            }
        },
        0);
    hide();
}

// Valid indexes are 0 to 2; at() throws std::out_of_range beyond them. The result is null when the
// scene file supplied no such star.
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
        // The angle goes back to 0 after each full turn, so it does not grow without end. The
        // captured pointer stays valid because the action runs on the light itself.
        light->runAction(stage::RepeatForever::create(
            gx::Sequence::create()
                ->then(stage::RotateBy::create(table::VipLightTurnTime, 360))
                ->then([light] { light->setRotation(0); })));
    }
}

// Each case picks from fixed nodes: 2 leaves star1_ and star2_ as they are and hides star3_, 1
// shows star3_ alone, and 0 hides all three. Any other value, such as -1, shows star3_ together
// with the cross.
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

// The match is over: its stars and the end of its saved game are one write.
int EndingScoreLayer::payStars(int change) {
    int after = 0;
    // `after` is a local captured by reference and returned below, so this relies on the callback
    // running before retireSavedGame returns.
    Preferences::getInstance().retireSavedGame(engine::tarn::PointMode::Score, [change, &after] {
        gx::getAndSet<Data<DataKey::Stars>>([change, &after](int& stars) {
            // The total stops at 0: with 0 stars, a change of -1 leaves 0. `after` takes the
            // clamped value, so the label and the new level match what is stored.
            stars = std::max(0, stars + change);
            after = stars;
        });
    });
    return after;
}

// The level being climbed and the one it leads to (the top one has none
// beyond it), each with its name.
void EndingScoreLayer::showVipLevels(int level) {
    // At MaxRank the cap makes both sides show the same level.
    const int next = std::min(level + 1, GameUtils::MaxRank);
    const std::pair<stage::Sprite*, int> icons[] = {{vipIconCurrent_, level}, {vipIconNext_, next}};
    for (const auto& [icon, rank] : icons) {
        if (icon != nullptr)
            icon->setSpriteFrame(GameUtils::getVipIconFrame(rank));
    }
    const std::pair<stage::Text*, int> names[] = {{txtVipCurrent_, level}, {txtVipNext_, next}};
    for (const auto& [label, rank] : names) {
        if (label == nullptr)
            continue;
        label->setString(GameUtils::getNameVipText(rank));
        const stage::Color3B colour = GameUtils::getColorVipText(rank);
        label->setTextColor({colour.r, colour.g, colour.b, 255});
    }
}

void EndingScoreLayer::updateUI() {
    animateVipIcons();
    if (txtRank_ != nullptr)
        txtRank_->setString(std::to_string(finalRank_ + 1));
    const int change = GameUtils::getStarsFromRank(finalRank_);
    if (txtReceiveStar_ != nullptr)
        txtReceiveStar_->setKey("ending_score_layer_receive_star", {std::to_string(change)});

    // Must be read before payStars changes the total; otherwise the old and new levels would be
    // equal and neither levelUp_ nor levelDown_ could be set.
    const int before = gx::get<Data<DataKey::Stars>>();
    const int oldLevel = GameUtils::getVipInfo(before).first;
    showVipLevels(oldLevel);
    const int after = payStars(change);
    if (txtTotalStar_ != nullptr) {
        stage::Text* label = txtTotalStar_;
        label->setString(std::to_string(before));
        // Counts from the old total to the new one; the cast drops the fraction, so the label
        // shows whole stars on the way.
        label->runAction(stage::ActionFloat::create(
            table::StarCountTime, static_cast<float>(before), static_cast<float>(after),
            [label](float value) { label->setString(std::to_string(static_cast<int>(value))); }));
    }
    // For the last place this replaces the text set above, giving a plain 1 instead of the signed
    // change.
    if (finalRank_ == LastPlace && txtReceiveStar_ != nullptr)
        txtReceiveStar_->setKey("ending_score_layer_take_star", {"1"});
    levelAfter_ = GameUtils::getVipInfo(after).first;
    levelUp_ = levelAfter_ > oldLevel;
    levelDown_ = levelAfter_ < oldLevel;
    showStars(change);
}

}  // namespace lanterra
