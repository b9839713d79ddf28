#include "engine/match/HeadlessMatch.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/match/Yardsticks.h"
#include "engine/tarn/StateEvents.h"
#include "engine/tarn/ai/Difficulty.h"

namespace engine::match {

using namespace engine::tarn;

namespace {
core::ControllerManager& manager() {
    return core::ControllerManager::getInstance();
}
// A deal that has not ended after this long has hung.
constexpr std::int64_t kDealTimeout = 30LL * 60 * 1000 * 1000;
// Idle waits, in microseconds: while a computer seat thinks, a short nap so
// its move is picked up at once; while a turn is held back, until it is due,
// but at most a frame of the table, whose frame loop would wake then too.
constexpr std::int64_t kThinkingNap = 500;
constexpr std::int64_t kFrame = 16 * 1000;
}  // namespace

HeadlessMatch::HeadlessMatch(const MatchConfig& config) : config_(config) {
    auto controller = std::make_unique<TarnController>(config.mode);
    controller->setRules(config.rules);
    controller_ = controller.get();
    manager().setController(std::move(controller));
    listeners_.addListener<TurnToLeadListener>(
        [this](unsigned seat, const CardCollection&) { onTurn(seat); }, 0);
    listeners_.addListener<TurnToBeatListener>(
        [this](unsigned seat, bool, const CardCollection&, const CardCollection&) { onTurn(seat); },
        0);
    listeners_.addListener<PlayListener>(
        [this](unsigned seat, const CardCollection&, const CardCollection&, const CardCollection&,
               bool) { onMove(seat); },
        0);
    listeners_.addListener<PassListener>(
        [this](unsigned seat, const CardCollection&) { onMove(seat); }, 0);
    listeners_.addListener<GameOverListener>([this]() { gameOver_ = true; }, -1);
}

HeadlessMatch::~HeadlessMatch() {
    listeners_.clear();
    manager().resetController();
    manager().getEventDispatcher()->clearEvents();
}

int HeadlessMatch::policyOf(unsigned seat) const {
    return config_.rotate ? static_cast<int>((seat + dealsPlayed_) % kPlayerCount)
                          : static_cast<int>(seat);
}

void HeadlessMatch::onTurn(unsigned seat) {
    const SeatPolicy& policy = config_.seats[policyOf(seat)];
    const State* state = controller_->getCurrentState();
    if (state == nullptr || state->isOver() || state->getNextPlayerIndex() != seat)
        return;
    switch (policy.kind) {
        case SeatPolicy::Kind::Mcts: {
            const SeatTiming timing = computeSeatTiming(config_.speed, policy.level);
            thinkingSince_[seat] = core::nowMicroseconds();
            controller_->think(seat, timing.waiting, timing.thinking, policy.level);
            break;
        }
        case SeatPolicy::Kind::Random:
            controller_->applyAction(randomMove(*state));
            break;
        case SeatPolicy::Kind::Greedy:
            controller_->applyAction(greedyMove(*state));
            break;
        case SeatPolicy::Kind::Human:
            controller_->applyAction(config_.askHuman(seat, *state));
            break;
    }
}

void HeadlessMatch::onMove(unsigned seat) {
    if (thinkingSince_[seat] == 0)
        return;
    current_.decisions.emplace_back(policyOf(seat),
                                    (core::nowMicroseconds() - thinkingSince_[seat]) / 1000.0);
    thinkingSince_[seat] = 0;
}

// The table holds a turn back for the seats' waiting time (half of it for a
// lead) so the moves are spaced out; without pacing everything goes at once.
bool HeadlessMatch::acceptEvent(const core::EventDispatcher::EventPointer& event) {
    const int id = event->getId();
    if (!config_.pacing ||
        (id != kTurnToLeadEvent && id != kTurnToBeatEvent && id != kFinishedEvent))
        return true;
    const std::int64_t now = core::nowMicroseconds();
    if (holdUntil_ == 0) {
        const std::int64_t waiting = computeSeatTiming(config_.speed, 3).waiting * 1000;
        holdUntil_ = now + (id == kTurnToLeadEvent ? waiting / 2 : waiting);
    }
    if (now < holdUntil_) {
        heldBack_ = true;
        return false;
    }
    holdUntil_ = 0;
    return true;
}

// Sleeps until there can be something to do: the loop must not spin a core
// through the waiting time of every turn.
void HeadlessMatch::waitForWork() const {
    std::int64_t nap = kThinkingNap;
    if (heldBack_) {
        nap = std::clamp<std::int64_t>(holdUntil_ - core::nowMicroseconds(), 0, kFrame);
    } else if (manager().getEventDispatcher()->hasEvents()) {
        return;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(nap));
}

void HeadlessMatch::runFrame() {
    // Whole milliseconds, as the table's frame loop counts them; the
    // remainder carries over to the next frame.
    const std::int64_t now = core::nowMicroseconds();
    if (lastFrame_ == 0)
        lastFrame_ = now;
    const std::int64_t elapsed = (now - lastFrame_) / 1000;
    lastFrame_ += elapsed * 1000;
    heldBack_ = false;
    manager().getEventDispatcher()->dispatchEvents(
        [this](const auto& event) { return acceptEvent(event); });
    manager().getScheduler()->process(elapsed);
}

DealRecord HeadlessMatch::playDeal() {
    current_ = DealRecord{};
    gameOver_ = false;
    if (dealsPlayed_ == 0) {
        controller_->newGame();
        controller_->resume();
    } else {
        controller_->continueGame();
    }
    const std::int64_t start = core::nowMicroseconds();
    while (!gameOver_ && !stopped_) {
        runFrame();
        if (core::nowMicroseconds() - start > kDealTimeout)
            throw std::runtime_error("the deal did not end");
        if (!gameOver_)
            waitForWork();
    }
    if (stopped_)
        return current_;
    manager().getEventDispatcher()->dispatchEvents();
    const State& state = *controller_->getCurrentState();
    for (unsigned seat = 0; seat < kPlayerCount; ++seat) {
        current_.seats[seat] =
            SeatResult{policyOf(seat), state.getPoints(seat), state.getRanking(seat)};
    }
    current_.totals = controller_->getTotalPoints();
    ++dealsPlayed_;
    return current_;
}

}  // namespace engine::match
