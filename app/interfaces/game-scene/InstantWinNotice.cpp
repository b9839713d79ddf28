#include "app/interfaces/game-scene/InstantWinNotice.h"

#include <string>

#include "app/interfaces/game-scene/TableController.h"
#include "app/widgets/MultilingualLabel.h"
#include "engine/tarn/StateEvents.h"
#include "platform/core/base/Create.h"

namespace lanterra {

using namespace engine::tarn;

namespace {

constexpr const char* Font = "fonts/thirteen-sans-bold.ttf";
constexpr float FontSize = 16;
constexpr stage::Color4B TextColour{255, 214, 92, 255};
constexpr stage::Color4B OutlineColour{40, 20, 0, 230};
constexpr int OutlineSize = 2;

}  // namespace

InstantWinNotice* InstantWinNotice::create() {
    auto* notice = stage::makeAutoreleased<InstantWinNotice>();
    notice->init();
    return notice;
}

bool InstantWinNotice::init() {
    Node::init();
    setName(NodeName);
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

void InstantWinNotice::showFor(const State* state) {
    const InstantWin win = state != nullptr ? state->getInstantWin() : InstantWin::None;
    setVisible(win != InstantWin::None);
    if (win != InstantWin::None)
        label_->setKey(std::string(InstantWins::textKey(win)));
}

void InstantWinNotice::registerEvents() {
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
