#pragma once
// Keeps the running match stored: the deal, the match totals, the mode and
// the seats' profiles. A save asked for during a move waits until the
// move's settlement has been shown, and what the move's events stored
// meanwhile (chips, statistics) waits with it: the two reach the file in
// one write.
#include <vector>

#include "engine/tarn/State.h"

namespace lanterra {

class AiPlayer;

class MatchSaver {
public:
    using PointMode = engine::tarn::PointMode;

    // The seats are the panel's own, filled by the scene after this is made.
    explicit MatchSaver(const std::vector<AiPlayer*>& seats) : seats_(seats) {}

    void save(PointMode mode);
    void requestSave() { savePending_ = true; }
    void flushPendingSave(PointMode mode);
    // The frame's held writes go to the file, unless they wait for a save.
    void commitHeld();
    // The table closes in the middle of a move: the stored deal is the one
    // before it, so what the move stored is forgotten, to be paid again
    // when the move is played again.
    void abandonMove();
    // The deal just finished goes to the deals kept for the replay.
    static void archiveFinishedDeal();

private:
    const std::vector<AiPlayer*>& seats_;
    bool savePending_ = false;
};

}  // namespace lanterra
