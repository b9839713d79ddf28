#pragma once
// A finished deal shown again: the four hands face up around the table as
// they were dealt, then move by move (back, next, or playing on by itself
// at a steady pace) with the combination on top of the round, the seat
// that moved and whether it passed; after the last move, every seat's
// place. It shows what the rules make of the kept moves, so what each seat
// held and did is the deal as it was played.
#include <array>
#include <vector>

#include "app/components/DealRecord.h"
#include "gx/dialog/BackButtonListener.h"
#include "gx/dialog/Dialog.h"
#include "platform/reader/ReaderCallbacks.h"

namespace stage {
class Button;
}  // namespace stage

namespace lanterra {

class MultilingualButton;
class MultilingualLabel;

class ReplayLayer : public gx::dialog::Dialog,
                    public gx::BackButtonListener<ReplayLayer>,
                    public stage::MemberVariableAssigner,
                    public stage::SelectorResolver {
public:
    static constexpr const char* SceneFile = "game-scene/nodes/ReplayLayer.json";
    // The deal plays on by itself one move this often.
    static constexpr float StepSeconds = 1.0f;

    static ReplayLayer* create();
    // Null when the scene file is unusable.
    static ReplayLayer* openNode();

    bool init() override;
    void show(unsigned level = TopLevel) override;
    void onBackButtonPressed() override;

    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;

    // Shows the deal as dealt. A record the rules cannot play through shows
    // its dealt hands only.
    void setRecord(const DealRecord& record);
    void onPreviousButtonPressed();
    void onNextButtonPressed();
    void onPlayButtonPressed();

    std::size_t getStep() const { return step_; }
    std::size_t getStepCount() const { return steps_.size(); }
    bool isPlaying() const { return playing_; }

private:
    void showStep(std::size_t step);
    void showHand(stage::Node* place, engine::tarn::CardCollection cards) const;
    void showSeats();
    void setPlaying(bool playing);
    void playNext();

    std::array<stage::Node*, engine::tarn::kPlayerCount> hands_{};
    std::array<MultilingualLabel*, engine::tarn::kPlayerCount> seats_{};
    std::array<MultilingualLabel*, engine::tarn::kPlayerCount> places_{};
    stage::Node* table_ = nullptr;
    MultilingualLabel* passLabel_ = nullptr;
    MultilingualLabel* stepLabel_ = nullptr;
    MultilingualButton* previousButton_ = nullptr;
    MultilingualButton* playButton_ = nullptr;
    MultilingualButton* nextButton_ = nullptr;

    std::vector<engine::tarn::State> steps_;
    std::vector<DealRecord::Move> moves_;
    std::size_t step_ = 0;
    bool playing_ = false;
};

}  // namespace lanterra
