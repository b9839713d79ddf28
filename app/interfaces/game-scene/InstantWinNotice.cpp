/*
 * Shows a line of text on a stretched plate while a deal has an instant win, and hides both
 * otherwise. Entering the scene registers three listeners that all end in showFor: a new deal
 * passes null, the end of a deal passes the controller's current state, and a snapshot passes its
 * own. While the notice is visible, the frame update keeps the plate fitted to the label.
 */
#include "app/interfaces/game-scene/InstantWinNotice.h"

#include <cstdint>
#include <string>

#include "app/interfaces/game-scene/TableController.h"
#include "app/widgets/MultilingualLabel.h"
#include "engine/tarn/StateEvents.h"
#include "platform/core/base/Create.h"
#include "platform/render/Scale9Sprite.h"

namespace lanterra {

using namespace engine::tarn;

namespace {

constexpr const char* Font = "fonts/thirteen-sans-bold.ttf";
constexpr float FontSize = 12;
constexpr stage::Color4B TextColour{255, 214, 92, 255};
constexpr stage::Color4B OutlineColour{40, 20, 0, 230};
constexpr int OutlineSize = 1;
constexpr const char* PlateFrame = "panel-dark.png";
constexpr std::uint8_t PlateOpacity = 220;
// Room around the text on the plate.
constexpr float PlateMarginX = 12;
constexpr float PlateMarginY = 5;

}  // namespace

InstantWinNotice* InstantWinNotice::create() {
    auto* notice = stage::makeAutoreleased<InstantWinNotice>();
    notice->init();
    return notice;
}

bool InstantWinNotice::init() {
    Node::init();
    setName(NodeName);
    // The plate may come back null; the text is then shown without one, and fitPlate returns
    // early.
    plate_ = stage::Scale9Sprite::createWithSpriteFrameName(PlateFrame);
    if (plate_ != nullptr) {
        plate_->setOpacity(PlateOpacity);
        addChild(plate_);
    }
    label_ = MultilingualLabel::create();
    label_->setName(LabelName);
    label_->setFontName(Font);
    label_->setFontSize(FontSize);
    label_->setTextColor(TextColour);
    label_->enableOutline(OutlineColour, OutlineSize);
    addChild(label_);
    setVisible(false);
    return true;
}

void InstantWinNotice::onEnter() {
    Node::onEnter();
    registerEvents();
}

void InstantWinNotice::onExit() {
    Node::onExit();
    unregisterEvents();
}

void InstantWinNotice::update(float seconds) {
    Node::update(seconds);
    if (isVisible())
        fitPlate();
}

// Adds the margin on both sides: a text of 100 by 14 gets a plate of 124 by 24. The size is
// compared first, because this runs each frame while the notice is visible and the plate should
// only be resized on a change.
void InstantWinNotice::fitPlate() {
    if (plate_ == nullptr)
        return;
    const stage::Size text = label_->getContentSize();
    const stage::Size size{text.width + 2 * PlateMarginX, text.height + 2 * PlateMarginY};
    if (plate_->getContentSize() != size)
        plate_->setPreferredSize(size);
}

// A null state counts as a deal without an instant win.
void InstantWinNotice::showFor(const State* state) {
    const InstantWin win = state != nullptr ? state->getInstantWin() : InstantWin::None;
    setVisible(win != InstantWin::None);
    if (win == InstantWin::None) {
        // A hidden notice has nothing to fit, so it stops asking for frame updates.
        unscheduleUpdate();
        return;
    }
    label_->setKey(std::string(InstantWins::textKey(win)));
    // Fitted at once rather than on the first frame update.
    fitPlate();
    scheduleUpdate();
}

void InstantWinNotice::registerEvents() {
    // Without this check a second call would add the three listeners again, and each event would
    // be handled twice.
    if (registered_)
        return;
    auto& list = getListenerList();
    list.addListener<NewGameListener>([this](unsigned, const Hands&) { showFor(nullptr); }, 0);
    list.addListener<GameOverListener>([this] { showFor(getCurrentTarnState()); }, 0);
    list.addListener<StateSnapshotListener>([this](const State& state) { showFor(&state); }, 0);
    registered_ = true;
}

void InstantWinNotice::unregisterEvents() {
    getListenerList().clear();
    registered_ = false;
}

}  // namespace lanterra
