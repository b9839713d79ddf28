/*
 * Builds the home screen's menu from its scene file, drops the links that have no address, and
 * folds it open and shut by scaling its height. createNode() settles which rows remain before the
 * menu is shown; onEnter() then adds the dimmer and the touch listener and starts folded. The
 * shown_ flag, the listener and the dimmer change together: showMenu() turns them on and
 * markFolded() turns them off. Buttons that open a dialog fold the menu at once, while those that
 * open a link let it fold with an animation.
 */
#include "app/interfaces/home-scene/ExpandedMenu.h"

#include <vector>

#include "app/common/dialogs/AppRateManager.h"
#include "app/common/dialogs/DialogWidgets.h"
#include "app/interfaces/home-scene/HomeLinks.h"
#include "app/interfaces/home-scene/HomeNavigation.h"
#include "app/services/PlatformAgent.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/SceneBinding.h"
#include "app/widgets/SceneUtils.h"
#include "gx/action/Sequence.h"
#include "platform/core/actions/ScaleTo.h"
#include "platform/core/base/Create.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/EventListenerTouchOneByOne.h"
#include "platform/core/scene/Director.h"
#include "platform/render/LayerColor.h"

namespace lanterra {
namespace {

constexpr const char* PanelName = "panel";
constexpr const char* RowSuffix = "Row";

// The size test also protects the subtraction, and a node named just "Row" does not count.
bool isRow(const stage::Node* node) {
    const std::string& name = node->getName();
    return name.size() > 3 && name.compare(name.size() - 3, 3, RowSuffix) == 0;
}

// Visible rows close up into the first slots, and the panel shrinks by the
// slots left over, so a hidden link leaves no gap.
void closeUpRows(stage::Node* menu) {
    // Slots are noted in child order, hidden rows included. With rows at 300, 240 and 180 and the
    // second hidden, the third moves to 240, two slots are used and one pitch of 60 is saved.
    std::vector<stage::Node*> rows;
    std::vector<float> slots;
    for (stage::Node* child : menu->getChildren()) {
        if (isRow(child)) {
            rows.push_back(child);
            slots.push_back(child->getPositionY());
        }
    }
    std::size_t next = 0;
    for (stage::Node* row : rows) {
        if (row->isVisible())
            row->setPositionY(slots[next++]);
    }
    // Either nothing was hidden, or there are too few rows to measure a pitch from.
    if (next == rows.size() || rows.size() < 2)
        return;
    // The first two rows give the pitch for all, so rows must be evenly spaced and listed from the
    // top down.
    const float pitch = slots[0] - slots[1];
    const float saved = pitch * static_cast<float>(rows.size() - next);
    const stage::Size size = menu->getContentSize();
    menu->setContentSize({size.width, size.height - saved});
    // Positions count from the bottom edge. Once the menu is shorter by the saved height, its
    // children must drop by the same amount to keep their distance from the top.
    for (stage::Node* child : menu->getChildren())
        child->setPositionY(child->getPositionY() - saved);
    if (stage::Node* panel = menu->getChildByName(PanelName)) {
        const stage::Size panelSize = panel->getContentSize();
        panel->setContentSize({panelSize.width, panelSize.height - saved});
        // The panel has just dropped by the full saved height. If it is anchored at its centre,
        // raising it by half puts its top edge back in line with the menu's new top.
        panel->setPositionY(panel->getPositionY() + saved / 2);
    }
}

}  // namespace

ExpandedMenu* ExpandedMenu::create() {
    auto* menu = stage::makeAutoreleased<ExpandedMenu>();
    menu->init();
    return menu;
}

ExpandedMenu* ExpandedMenu::createNode() {
    auto* menu = dynamic_cast<ExpandedMenu*>(SceneUtils::getInstance().openNode(SceneFile));
    if (menu == nullptr)
        return nullptr;
    // Visibility has to be settled before closeUpRows(), which goes by it to decide who gets a
    // slot.
    if (menu->ratingButton_ != nullptr)
        menu->ratingButton_->setVisible(!AppRateManager::getInstance().getStoreUrl().empty());
    if (menu->moreGamesButton_ != nullptr)
        menu->moreGamesButton_->setVisible(!HomeLinks::moreGames().empty());
    closeUpRows(menu);
    return menu;
}

bool ExpandedMenu::init() {
    if (!stage::Layout::init())
        return false;
    shown_ = false;
    return true;
}

bool ExpandedMenu::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                             stage::Node* node) {
    return binding::assignMember(
        name, node, {LANTERRA_MEMBER(ratingButton_), LANTERRA_MEMBER(moreGamesButton_)});
}

bool ExpandedMenu::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    return binding::resolveSelector(selector,
                                    {LANTERRA_HANDLER(ExpandedMenu::onButtonSettingsPressed),
                                     LANTERRA_HANDLER(ExpandedMenu::onButtonRatingPressed),
                                     LANTERRA_HANDLER(ExpandedMenu::onButtonHowToPlayPressed),
                                     LANTERRA_HANDLER(ExpandedMenu::onButtonStatisticsPressed),
                                     LANTERRA_HANDLER(ExpandedMenu::onButtonMoreGamesPressed)});
}

void ExpandedMenu::onEnter() {
    stage::Layout::onEnter();
    // The dimmer is a sibling of the menu, one z-order below it, so it can only be made once there
    // is a parent. It is kept over onExit() and reused on the next entry.
    if (!dimmer_ && getParent() != nullptr) {
        dimmer_ = stage::LayerColor::create({0, 0, 0, DimmerOpacity});
        dimmer_->setContentSize(stage::Director::getInstance().getWinSize());
        dimmer_->setVisible(false);
        getParent()->addChild(dimmer_.get(), getLocalZOrder() - 1);
    }
    if (!listener_) {
        listener_ = stage::EventListenerTouchOneByOne::create();
        listener_->setSwallowTouches(true);
        listener_->onTouchBegan = [](stage::Touch*, stage::Event*) { return true; };
        listener_->onTouchEnded = [this](stage::Touch*, stage::Event*) {
            // The handler runs on a touch that the menu's own buttons did not take.
            onButtonOutsidePressed();
        };
        stage::Director::getInstance().getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener_.get(), dimmer_ ? static_cast<stage::Node*>(dimmer_.get()) : this);
    }
    // A dialog that opens with the screen (the daily reward) pauses it
    // before a fold could finish.
    foldAtOnce();
}

// Dropping the reference as well lets the next onEnter() register a fresh listener.
void ExpandedMenu::onExit() {
    if (listener_) {
        stage::Director::getInstance().getEventDispatcher()->removeEventListener(listener_.get());
        listener_ = nullptr;
    }
    stage::Layout::onExit();
}

void ExpandedMenu::showMenu() {
    if (dimmer_)
        dimmer_->setVisible(true);
    runAction(stage::ScaleTo::create(FoldSeconds, 1.0f, 1.0f));
    shown_ = true;
    if (listener_)
        listener_->setEnabled(true);
}

void ExpandedMenu::hideMenu() {
    // The state changes before the animation ends, so isShowed() already answers false during the
    // fold.
    markFolded();
    runAction(stage::ScaleTo::create(FoldSeconds, 1.0f, 0.0f));
}

// Not animated where a dialog opens: it pauses the screen, and with it the
// fold, which would leave the menu hanging open behind the dialog.
void ExpandedMenu::foldAtOnce() {
    markFolded();
    stopAllActions();
    setScale(1.0f, 0.0f);
}

void ExpandedMenu::markFolded() {
    shown_ = false;
    if (listener_)
        listener_->setEnabled(false);
    if (dimmer_)
        dimmer_->setVisible(false);
}

void ExpandedMenu::onButtonOutsidePressed() {
    dialogs::playClickSound();
    // Taps are ignored while the menu is still moving or a delayed link is pending, though they
    // still click.
    if (getNumberOfRunningActions() > 0)
        return;
    if (shown_)
        hideMenu();
}

void ExpandedMenu::onButtonSettingsPressed() {
    dialogs::playClickSound();
    HomeNavigation::openSettings(showAdsWhenClosed_);
    foldAtOnce();
}

void ExpandedMenu::onButtonStatisticsPressed() {
    dialogs::playClickSound();
    HomeNavigation::openStatistics();
    foldAtOnce();
}

void ExpandedMenu::onButtonHowToPlayPressed() {
    dialogs::playClickSound();
    HomeNavigation::openHowToPlay(showAdsWhenClosed_);
    foldAtOnce();
}

void ExpandedMenu::onButtonRatingPressed() {
    dialogs::playClickSound();
    // The link waits as an action on this menu. That is why hideMenu() follows and not
    // foldAtOnce(), whose stopAllActions() would cancel it.
    openLater(AppRateManager::getInstance().getStoreUrl());
    hideMenu();
}

void ExpandedMenu::onButtonMoreGamesPressed() {
    dialogs::playClickSound();
    openLater(HomeLinks::moreGames());
    hideMenu();
}

// The address is captured by value, because the caller's string may be gone when the delay ends.
void ExpandedMenu::openLater(const std::string& url) {
    runAction(gx::Sequence::create()->delay(LinkDelaySeconds)->then([url] {
        PlatformAgent::getInstance().openUrl(url);
    }));
}

}  // namespace lanterra
