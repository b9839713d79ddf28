#pragma once
// The table screen: one visit to the table in one scoring mode. Opening it
// installs the match controller of that mode; its scene file lays out the
// table, the played cards, the ranking board and the control panel, which
// runs the deals; the four seats come from their own scene files. The scene
// owns the table's buttons, shows the special plays, hands the end of each
// deal to its DealEnding and leaves for the home screen.
#include "app/interfaces/game-scene/DealEnding.h"
#include "engine/tarn/ControllerListener.h"
#include "engine/tarn/State.h"
#include "platform/core/base/RefPtr.h"
#include "platform/reader/ReaderCallbacks.h"
#include "platform/ui/Widget.h"

namespace stage {
class Button;
class NodeLoaderLibrary;
class Sprite;
class Text;
}  // namespace stage

namespace engine::core {
class ControllerProtocol;
}

namespace lanterra {

class AiPlayer;
class Autoplayer;
class ExpandedMenu;
class HistoryPanel;
class TableKeys;
class ControlPanel;
class PlayCardContainer;
class RankingBoard;
class UserPlayer;

class GameScene : public stage::Widget,
                  public engine::tarn::ControllerListener,
                  public stage::MemberVariableAssigner,
                  public stage::SelectorResolver,
                  public stage::NodeLoaderListener {
public:
    using PointMode = engine::tarn::PointMode;
    static constexpr const char* SceneFile = "game-scene/GameScene.json";

    // startNew false resumes the saved game of the mode when there is one.
    static void openScene(bool startNew, PointMode mode);
    // The scene's root read from its scene file, or null.
    static GameScene* openNode(bool startNew, PointMode mode);
    // "GameScene", "ControlPanel" and the seats, made for this visit.
    static void registerLoaders(stage::NodeLoaderLibrary& library, bool startNew, PointMode mode);
    static GameScene* create(bool startNew, PointMode mode);
    bool initWithParams(bool startNew, PointMode mode);
    ~GameScene() override;

    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;
    void onNodeLoaded(stage::Node* node, stage::NodeLoader* loader) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void pause() override;
    void resume() override;

    void onBackButtonPressed();
    void onChangeButtonPressed();
    void onSettingButtonPressed();
    void onFastPlayButtonPressed();
    void onLuckyStarButtonPressed();
    void onContinueButtonPressed();
    void onReplayButtonPressed();
    void onBettingButtonPressed();
    void onGameOverButtonPressed();
    void onStatisticsButtonPressed();
    void onSortButtonPressed();
    void onHintButtonPressed();
    void onHistoryButtonPressed();
    // Counts the deal as one played with a hint, once.
    void countHint();
    void onButtonMenuPressed();

    void newGame();
    void gameOver();
    void restart();
    void start();
    void load();
    void updateMoney();
    // 21, 31, 51 or 81 by the stored goal index; 21 for any other index.
    static int getGoalScore(int goalIndex);

    void registerEvents() override;
    void unregisterEvents() override;
    bool isRegistered() const override { return registered_; }

    bool isStartNew() const { return startNew_; }
    PointMode getPointMode() const { return pointMode_; }
    ControlPanel* getControlPanel() const { return controlPanel_; }
    UserPlayer* getUser() const { return userController_; }
    AiPlayer* getPlayer(unsigned seat) const;
    PlayCardContainer* getDeck() const { return deck_; }
    RankingBoard* getRankingBoard() const { return rankingBoard_; }
    stage::Button* getContinueButton() const { return continueButton_; }
    stage::Button* getLuckyStarButton() const { return luckyStarButton_; }
    stage::Button* getReplayButton() const { return replayButton_; }
    stage::Button* getGameOverButton() const { return gameOverButton_; }
    stage::Button* getSortButton() const { return sortButton_; }
    stage::Button* getHintButton() const { return hintButton_; }
    stage::Button* getHistoryButton() const { return historyButton_; }
    HistoryPanel* getHistoryPanel() const { return historyPanel_; }
    TableKeys* getTableKeys() const { return tableKeys_; }
    stage::Button* getFastPlayButton() const { return fastPlayButton_; }
    stage::Sprite* getSpecialSprite() const { return specialSprite_.get(); }
    stage::Sprite* getGameOverSprite() const { return gameOverSprite_.get(); }
    ExpandedMenu* getExpandedMenu() const { return expandedMenu_.get(); }

private:
    template <class Listener>
    void handleEvents();
    void createSeats();
    void fitToWidth(float width);
    void showSpecialPlay(const engine::tarn::CardCollection& played);
    void fadeOutSpecialPlay();
    void afterSeatZeroFinished();
    // The sort and hint buttons, while the user still holds cards.
    void showHandButtons(bool shown);
    void createKeysAndHistory();
    bool ownsController() const;

    bool startNew_ = true;
    PointMode pointMode_ = PointMode::Casino;
    bool registered_ = false;
    engine::core::ControllerProtocol* controller_ = nullptr;

    UserPlayer* userController_ = nullptr;
    AiPlayer* player0_ = nullptr;
    AiPlayer* player1_ = nullptr;
    AiPlayer* player2_ = nullptr;
    AiPlayer* player3_ = nullptr;
    PlayCardContainer* deck_ = nullptr;
    RankingBoard* rankingBoard_ = nullptr;
    ControlPanel* controlPanel_ = nullptr;
    stage::Button* fastPlayButton_ = nullptr;
    stage::Button* luckyStarButton_ = nullptr;
    stage::Button* continueButton_ = nullptr;
    stage::Button* replayButton_ = nullptr;
    stage::Widget* availableSpace_ = nullptr;
    stage::Widget* adsBackground_ = nullptr;
    stage::Text* bettingLabel_ = nullptr;
    stage::Button* bettingButton_ = nullptr;
    stage::Button* gameOverButton_ = nullptr;
    stage::Button* sortButton_ = nullptr;
    stage::Button* hintButton_ = nullptr;
    stage::Button* historyButton_ = nullptr;
    HistoryPanel* historyPanel_ = nullptr;
    TableKeys* tableKeys_ = nullptr;
    // A hint was used in the deal on the table.
    bool hinted_ = false;
    stage::Sprite* logoGame_ = nullptr;
    stage::RefPtr<stage::Sprite> gameOverSprite_;
    stage::RefPtr<stage::Sprite> specialSprite_;
    Autoplayer* autoplayer_ = nullptr;
    stage::RefPtr<ExpandedMenu> expandedMenu_;
    DealEnding ending_{*this};
};

}  // namespace lanterra
