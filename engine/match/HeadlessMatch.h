#pragma once
// A match without a window, run through exactly the code the table uses: a
// match controller installed in the controller manager, a frame loop that
// delivers the queued events and runs the scheduler with each frame's real
// milliseconds, and four seats listening for their turns. Computer seats
// call the controller's think; yardstick and human seats answer at once.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/StateListenerList.h"
#include "engine/match/SeatPolicy.h"
#include "engine/tarn/TarnController.h"

namespace engine::match {

struct MatchConfig {
    tarn::PointMode mode = tarn::PointMode::Casino;
    tarn::Rules rules;
    std::array<SeatPolicy, tarn::kPlayerCount> seats;
    double speed = 0.5;   // the table's speed multiplier the thinking time follows
    bool rotate = false;  // shift the policies one seat on after every deal
    bool pacing = false;  // hold turn events back for the waiting time, as the table does
    // A human seat's move, asked for when its turn is delivered.
    std::function<tarn::Action(unsigned seat, const tarn::State&)> askHuman;
};

// One seat's result in one deal.
struct SeatResult {
    int policy = 0;  // index into MatchConfig::seats
    float points = 0;
    tarn::PlayerRanking ranking = tarn::PlayerRanking::None;
};

struct DealRecord {
    std::array<SeatResult, tarn::kPlayerCount> seats;
    std::vector<std::pair<int, double>> decisions;  // (policy, milliseconds) of every computer move
    std::array<float, tarn::kPlayerCount>
        totals{};  // the controller's running totals after the deal
};

class HeadlessMatch {
public:
    explicit HeadlessMatch(const MatchConfig& config);
    ~HeadlessMatch();
    HeadlessMatch(const HeadlessMatch&) = delete;
    HeadlessMatch& operator=(const HeadlessMatch&) = delete;

    // Plays the next deal to its end (newGame first, continueGame after), or
    // until stop is called; a stopped deal's record holds no results.
    DealRecord playDeal();
    // Ends the match after the move being made; safe inside a listener.
    void stop() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    tarn::TarnController& controller() const { return *controller_; }

private:
    int policyOf(unsigned seat) const;
    void onTurn(unsigned seat);
    void onMove(unsigned seat);
    void runFrame();
    void waitForWork() const;
    bool acceptEvent(const core::EventDispatcher::EventPointer& event);

    MatchConfig config_;
    tarn::TarnController* controller_ = nullptr;
    core::StateListenerList listeners_;
    unsigned dealsPlayed_ = 0;
    bool gameOver_ = false;
    bool stopped_ = false;
    std::int64_t lastFrame_ = 0;
    std::int64_t holdUntil_ = 0;  // microseconds; pacing of turn events
    bool heldBack_ = false;       // the last frame held a turn event back
    std::array<std::int64_t, tarn::kPlayerCount>
        thinkingSince_{};  // microseconds; 0 when not thinking
    DealRecord current_;
};

}  // namespace engine::match
