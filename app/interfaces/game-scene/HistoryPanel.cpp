/*
 * Lists the latest moves of the deal, newest first, in a panel that is hidden until toggled. The
 * table's events feed it: plays and passes are appended to moves_, while a new deal or a state
 * snapshot empties it. Recording goes on while the panel is hidden, and the labels are filled from
 * moves_ only while it is visible. The labels are made once at creation and reused for every
 * refresh.
 */
#include "app/interfaces/game-scene/HistoryPanel.h"

#include "app/common/LanguageSwitcher.h"
#include "app/interfaces/game-scene/TableController.h"
#include "app/interfaces/game-scene/nodes/MoveSuggestions.h"
#include "engine/core/Description.h"
#include "engine/tarn/StateEvents.h"
#include "platform/core/base/Create.h"
#include "platform/core/scene/Director.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/ui/Text.h"

namespace lanterra {

using namespace engine::tarn;

namespace {

constexpr const char* Font = "fonts/thirteen-sans-bold.ttf";
constexpr const char* PanelFrame = "panel-dark.png";
constexpr float Width = 200.0f;
constexpr float TitleSize = 12.0f;
constexpr float LineSize = 10.0f;
constexpr float LineHeight = 13.0f;
constexpr float Margin = 10.0f;
// The panel hangs from near the top of the table, clear of the user's
// buttons and hand.
constexpr float TopGap = 16.0f;
// Over the seats and the pile, under the dialogs.
constexpr int PanelZOrder = 50;

// The current language is read on each call, so the next refresh after a language change shows the
// new texts.
std::string text(const std::string& key) {
    auto& languages = LanguageSwitcher::getInstance();
    return languages.getText(languages.getCurrentLanguage(), key);
}

stage::Text* makeText(float size, const stage::Color4B& colour) {
    stage::Text* label = stage::Text::create("", Font, size);
    label->setTextColor(colour);
    // Anchored at the left edge and half height, so a label's y is the middle of its row.
    label->setAnchorPoint({0.0f, 0.5f});
    return label;
}

}  // namespace

HistoryPanel* HistoryPanel::create(SeatName seatName) {
    auto* panel = stage::makeAutoreleased<HistoryPanel>();
    panel->initWithNames(std::move(seatName));
    return panel;
}

bool HistoryPanel::initWithNames(SeatName seatName) {
    Node::init();
    seatName_ = std::move(seatName);
    setName("historyPanel");
    setLocalZOrder(PanelZOrder);
    // One and a half rows go to the title and the gap under it. The title's middle lies 16.5 below
    // the top edge, the first line's 36, and the last line ends exactly one margin above the
    // bottom.
    const float height = 2 * Margin + LineHeight * (MaxLines + 1.5f);
    setContentSize({Width, height});
    setAnchorPoint({0.5f, 0.5f});
    const stage::Size win = stage::Director::getInstance().getWinSize();
    setPosition(win.width / 2, win.height - TopGap - height / 2);
    background_ = stage::Scale9Sprite::createWithSpriteFrameName(PanelFrame);
    // Without the frame image the panel still works, showing its text with no background. The
    // background is added before the labels so that they are drawn over it.
    if (background_ != nullptr) {
        background_->setPreferredSize(getContentSize());
        background_->setAnchorPoint({0.0f, 0.0f});
        addChild(background_);
    }
    title_ = makeText(TitleSize, {255, 214, 92, 255});
    title_->setName("historyTitle");
    title_->setPosition(Margin, height - Margin - LineHeight / 2);
    addChild(title_);
    for (unsigned i = 0; i < MaxLines; ++i) {
        stage::Text* line = makeText(LineSize, {255, 255, 255, 255});
        line->setName("historyLine" + std::to_string(i));
        line->setPosition(Margin, height - Margin - LineHeight * (i + 2));
        addChild(line);
        lines_.push_back(line);
    }
    setVisible(false);
    // Listening starts at creation, not at the first opening, so the moves made before that are
    // listed too.
    registerEvents();
    return true;
}

void HistoryPanel::onExit() {
    Node::onExit();
    // The listeners capture this panel, so they have to be gone before it is destroyed.
    unregisterEvents();
}

void HistoryPanel::registerEvents() {
    auto& list = getListenerList();
    list.addListener<NewGameListener>([this](unsigned, const Hands&) { clear(); }, 0);
    list.addListener<StateSnapshotListener>([this](const State&) { clear(); }, 0);
    list.addListener<PlayListener>(
        [this](unsigned seat, const CardCollection& previous, const CardCollection& played,
               const CardCollection&, bool) {
            // The rules decide what counts as a chop. With no current state the strict set is
            // used.
            const State* state = getCurrentTarnState();
            const RuleSet set = state != nullptr ? state->getRules().set : RuleSet::Strict;
            add({seat, played, MoveSuggestions::chops(played, previous, set)});
        },
        0);
    list.addListener<PassListener>(
        [this](unsigned seat, const CardCollection&) {
            // An empty card collection is what marks a pass; describe relies on it.
            add({seat, {}, false});
        },
        0);
    registered_ = true;
}

void HistoryPanel::unregisterEvents() {
    getListenerList().clear();
    registered_ = false;
}

void HistoryPanel::toggle() {
    setVisible(!isVisible());
    // This has to follow the change of visibility, because refresh does nothing on a hidden panel.
    // Moves recorded meanwhile appear here.
    refresh();
}

void HistoryPanel::clear() {
    moves_.clear();
    refresh();
}

void HistoryPanel::add(Move move) {
    // All moves since the last clear are kept; the limit to MaxLines is applied only when the
    // lines are read.
    moves_.push_back(move);
    refresh();
}

std::string HistoryPanel::describe(const Move& move) const {
    std::string line = seatName_(move.seat) + ": ";
    if (move.cards.empty())
        return line + text("history_pass");
    for (Card card : engine::getCards<13>(move.cards))
        line += engine::getDescription(card) + " ";
    // Drops the space after the last card. The line is never empty here, as it starts with the
    // seat's name and a colon.
    line.pop_back();
    if (move.chop)
        line += "  " + text("history_chop");
    return line;
}

std::vector<std::string> HistoryPanel::getLines() const {
    std::vector<std::string> shown;
    // Walks from the back: after moves A, B and C the first line is C.
    for (auto move = moves_.rbegin(); move != moves_.rend() && shown.size() < MaxLines; ++move)
        shown.push_back(describe(*move));
    return shown;
}

void HistoryPanel::refresh() {
    if (!isVisible())
        return;
    title_->setString(text(moves_.empty() ? "history_empty" : "history_title"));
    const std::vector<std::string> shown = getLines();
    // Labels beyond the moves there are get an empty string, so no text of an earlier deal stays
    // on them.
    for (std::size_t i = 0; i < lines_.size(); ++i)
        lines_[i]->setString(i < shown.size() ? shown[i] : "");
}

}  // namespace lanterra
