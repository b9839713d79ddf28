/*
 * Turns a deal record into a list of game states and walks through it. setRecord fills steps_ and
 * moves_ and shows state 0; the previous and next buttons and the autoplay timer then go through
 * showStep, which redraws everything from steps_[step_]. State n is paired with move n - 1, so
 * step 3 is described by moves_[2]. setRecord has to run before a step is shown, because steps_.at
 * throws on an empty list.
 */
#include "app/interfaces/game-scene/dialogs/ReplayLayer.h"

#include <string>

#include "app/common/dialogs/DialogWidgets.h"
#include "app/interfaces/game-scene/cards/CardSprite.h"
#include "app/services/AnalyticsInterface.h"
#include "app/services/AudioInterface.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/MultilingualButton.h"
#include "app/widgets/MultilingualLabel.h"
#include "app/widgets/SceneBinding.h"
#include "app/widgets/SceneUtils.h"
#include "gx/action/Sequence.h"
#include "gx/dialog/PopTransitions.h"
#include "platform/core/base/Create.h"
#include "platform/render/LayerColor.h"

namespace lanterra {
namespace {

using engine::tarn::kPlayerCount;

constexpr std::uint8_t BackdropOpacity = 170;
// Cards of a hand overlap this far apart, in design points.
constexpr float CardSpacing = 11.0f;
constexpr float CardScale = 0.5f;
// The seat that made the move shown is named in gold.
constexpr stage::Color4B MoverColour = {255, 214, 92, 255};
constexpr stage::Color4B SeatColour = {255, 255, 255, 255};
// Marks the pending autoplay action, so that setPlaying can cancel it without stopping other
// actions on the layer.
constexpr int PlayingTag = 0x52504c59;

}  // namespace

using dialogs::setShown;

ReplayLayer* ReplayLayer::create() {
    auto* layer = stage::makeAutoreleased<ReplayLayer>();
    layer->init();
    return layer;
}

// The cast also yields null when the scene's root is of another class. The layer becomes its own
// back listener here, not in create.
ReplayLayer* ReplayLayer::openNode() {
    auto* layer = dynamic_cast<ReplayLayer*>(SceneUtils::getInstance().openNode(SceneFile));
    if (layer != nullptr)
        layer->registerListener(layer);
    return layer;
}

bool ReplayLayer::init() {
    Dialog::init();
    gx::dialog::addPopTransitions(this);
    return true;
}

void ReplayLayer::show(unsigned level) {
    // A layer that already has a parent skips this, so showing it again does not stack a second
    // backdrop.
    if (getParent() == nullptr) {
        auto* backdrop = stage::LayerColor::create({0, 0, 0, BackdropOpacity});
        backdrop->addChild(this);
    }
    ServiceLocator::getAnalytics()->trackScreen("Replay layer");
    Dialog::show(level);
}

bool ReplayLayer::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                            stage::Node* node) {
    // The digit in a scene name is the seat index, so hand2_ in the scene file fills hands_[2].
    // Renaming a string here means renaming it in the scene too.
    return binding::assignMember(
        name, node,
        {binding::MemberSlot("hand0_", hands_[0]), binding::MemberSlot("hand1_", hands_[1]),
         binding::MemberSlot("hand2_", hands_[2]), binding::MemberSlot("hand3_", hands_[3]),
         binding::MemberSlot("seat0_", seats_[0]), binding::MemberSlot("seat1_", seats_[1]),
         binding::MemberSlot("seat2_", seats_[2]), binding::MemberSlot("seat3_", seats_[3]),
         binding::MemberSlot("place0_", places_[0]), binding::MemberSlot("place1_", places_[1]),
         binding::MemberSlot("place2_", places_[2]), binding::MemberSlot("place3_", places_[3]),
         LANTERRA_MEMBER(table_), LANTERRA_MEMBER(passLabel_), LANTERRA_MEMBER(stepLabel_),
         LANTERRA_MEMBER(previousButton_), LANTERRA_MEMBER(playButton_),
         LANTERRA_MEMBER(nextButton_)});
}

bool ReplayLayer::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    return binding::resolveSelector(selector,
                                    {LANTERRA_HANDLER(ReplayLayer::onBackButtonPressed),
                                     LANTERRA_HANDLER(ReplayLayer::onPreviousButtonPressed),
                                     LANTERRA_HANDLER(ReplayLayer::onNextButtonPressed),
                                     LANTERRA_HANDLER(ReplayLayer::onPlayButtonPressed)});
}

// Replays the whole record at once, so later steps are mere lookups. If the replay gives no
// states, the dealt state is put in so that index 0 exists for showStep; the error text is not
// used.
void ReplayLayer::setRecord(const DealRecord& record) {
    std::string error;
    steps_ = record.replay(error);
    moves_ = record.getMoves();
    if (steps_.empty())
        steps_.push_back(record.dealtState());
    showStep(0);
}

void ReplayLayer::onBackButtonPressed() {
    ServiceLocator::getAudio()->playSoundEffect(SoundEffect::ButtonClick);
    // Stopped before hiding, so that no pending timer goes on advancing a closed dialog.
    setPlaying(false);
    hide();
}

void ReplayLayer::onPreviousButtonPressed() {
    setPlaying(false);
    // step_ is unsigned, so the check must come before the subtraction: 0 - 1 would wrap to a huge
    // index.
    if (step_ > 0)
        showStep(step_ - 1);
}

void ReplayLayer::onNextButtonPressed() {
    setPlaying(false);
    if (step_ + 1 < steps_.size())
        showStep(step_ + 1);
}

// From the end it starts again at the deal.
void ReplayLayer::onPlayButtonPressed() {
    if (!playing_ && step_ + 1 >= steps_.size())
        showStep(0);
    setPlaying(!playing_);
}

// Removes the old timer before a new one can start, so at most one is pending. The button's key
// names what the next press will do.
void ReplayLayer::setPlaying(bool playing) {
    playing_ = playing;
    stopActionByTag(PlayingTag);
    if (playButton_ != nullptr)
        playButton_->setKey(playing ? "replay_pause" : "replay_play");
    if (playing)
        playNext();
}

// Waits StepSeconds, shows the next step and queues itself again while steps remain. With 4
// states, starting from step 0, it shows 1, 2 and 3 and then, as 3 + 1 is not below 4, switches
// autoplay off.
void ReplayLayer::playNext() {
    auto* wait = gx::Sequence::create()->delay(StepSeconds)->then([this] {
        showStep(step_ + 1);
        if (step_ + 1 < steps_.size()) {
            playNext();
        } else {
            setPlaying(false);
        }
    });
    wait->setTag(PlayingTag);
    runAction(wait);
}

void ReplayLayer::showStep(std::size_t step) {
    step_ = step;
    const engine::tarn::State& state = steps_.at(step);
    for (unsigned seat = 0; seat < kPlayerCount; ++seat)
        showHand(hands_[seat], state.getCollection(seat));
    showHand(table_,
             state.isNewRound() ? engine::tarn::CardCollection{} : state.getWinningCollection());
    // moves_ may differ in length from steps_, so both ends are checked before moves_[step - 1] is
    // read.
    const bool moved = step > 0 && step <= moves_.size();
    setShown(passLabel_, moved && moves_[step - 1].cards.empty());
    if (stepLabel_ != nullptr) {
        if (step == 0) {
            stepLabel_->setKey("replay_dealt");
        } else {
            // Counts moves, not states: with 53 states, step 5 is shown with the numbers 5 and 52.
            stepLabel_->setKey("replay_step",
                               {std::to_string(step), std::to_string(steps_.size() - 1)});
        }
    }
    if (previousButton_ != nullptr)
        previousButton_->setEnabled(step > 0);
    if (nextButton_ != nullptr)
        nextButton_->setEnabled(step + 1 < steps_.size());
    showSeats();
}

void ReplayLayer::showSeats() {
    const engine::tarn::State& state = steps_.at(step_);
    const bool moved = step_ > 0 && step_ <= moves_.size();
    // Places also need the last state to be a finished game; a record that stops early shows none.
    const bool last = step_ + 1 == steps_.size() && state.isOver();
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        if (seats_[seat] != nullptr)
            seats_[seat]->setTextColor(moved && moves_[step_ - 1].seat == seat ? MoverColour
                                                                               : SeatColour);
        if (places_[seat] == nullptr)
            continue;
        places_[seat]->setVisible(last);
        if (last) {
            // The key ends in the ranking's numeric value, so renumbering the rankings would pick
            // other texts.
            places_[seat]->setKey("replay_place_" +
                                  std::to_string(static_cast<int>(state.getRanking(seat))));
        }
    }
}

// Face up, lowest card first, centred on the place.
void ReplayLayer::showHand(stage::Node* place, engine::tarn::CardCollection cards) const {
    if (place == nullptr)
        return;
    place->removeAllChildren();
    const auto list = engine::getCards<13>(cards);
    // Returning here also keeps list.size() - 1 from wrapping at zero.
    if (list.empty())
        return;
    // Half the spread lies to the left: 13 cards give -11 * 12 / 2 = -66, and the last card lands
    // at -66 + 132 = 66.
    const float first = -CardSpacing * static_cast<float>(list.size() - 1) / 2;
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto* sprite = CardSprite::create();
        sprite->setCard(list[i]);
        sprite->setState(CardState::Face);
        sprite->setScale(CardScale);
        sprite->setPosition(first + CardSpacing * static_cast<float>(i), 0);
        place->addChild(sprite);
    }
}

}  // namespace lanterra
