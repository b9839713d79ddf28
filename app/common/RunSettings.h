#pragma once
// What the command line asks of a run beyond opening a screen: the user's
// seat played by a search of a level, and the number of deals after which
// the run ends. The table reads the first and reports finished deals; the
// run loop ends the program once the count is reached.
namespace lanterra {

class RunSettings {
public:
    static RunSettings& getInstance();

    // 0: the user plays; 1..6: a search of that level plays the user's seat.
    int getAutoplayLevel() const { return autoplayLevel_; }
    void setAutoplayLevel(int level) { autoplayLevel_ = level; }
    // 0: no limit.
    void setDealsToPlay(int deals) { dealsToPlay_ = deals; }
    void noteDealFinished() { ++dealsFinished_; }
    int getDealsFinished() const { return dealsFinished_; }
    bool isDealLimitReached() const { return dealsToPlay_ > 0 && dealsFinished_ >= dealsToPlay_; }

private:
    int autoplayLevel_ = 0;
    int dealsToPlay_ = 0;
    int dealsFinished_ = 0;
};

}  // namespace lanterra
