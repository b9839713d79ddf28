#pragma once
// The deal's history at the table: every move shown so far, newest first,
// as the seat's name and its cards or "pass", chops marked. It follows the
// deal's events as the table delivers them, so it never tells more than the
// table has shown; a resumed deal starts its history at the resume.
#include <functional>
#include <string>
#include <vector>

#include "engine/tarn/ControllerListener.h"
#include "engine/tarn/State.h"
#include "platform/core/scene/Node.h"

namespace stage {
class Scale9Sprite;
class Text;
}  // namespace stage

namespace lanterra {

class HistoryPanel : public stage::Node, public engine::tarn::ControllerListener {
public:
    using CardCollection = engine::tarn::CardCollection;
    // The localised name of a seat.
    using SeatName = std::function<std::string(unsigned seat)>;

    static constexpr unsigned MaxLines = 8;

    static HistoryPanel* create(SeatName seatName);
    bool initWithNames(SeatName seatName);
    void onExit() override;

    void registerEvents() override;
    void unregisterEvents() override;
    bool isRegistered() const override { return registered_; }

    void toggle();
    // The lines as shown, newest first.
    std::vector<std::string> getLines() const;

private:
    struct Move {
        unsigned seat;
        CardCollection cards;  // empty for a pass
        bool chop;
    };

    void clear();
    void add(Move move);
    void refresh();
    std::string describe(const Move& move) const;

    SeatName seatName_;
    std::vector<Move> moves_;
    bool registered_ = false;
    stage::Scale9Sprite* background_ = nullptr;
    stage::Text* title_ = nullptr;
    std::vector<stage::Text*> lines_;
};

}  // namespace lanterra
