#include "app/interfaces/home-scene/HomeNavigation.h"

#include "app/interfaces/game-scene/GameScene.h"
#include "gx/dialog/Dialog.h"
#include "platform/core/base/Log.h"

// TEMPORARY: the dialogs and the table these lead to are being written in
// their own areas; until they land each way out only says where it would
// go. This file is replaced by the real calls as they arrive.
namespace lanterra {
namespace {

void notYet(const std::string& where) {
    stage::Log::write(stage::LogLevel::Warning, "home", where + " is not in this build yet");
}

}  // namespace

void HomeNavigation::openSettings(bool) {
    notYet("the settings dialog");
}

void HomeNavigation::openStatistics() {
    notYet("the statistics dialog");
}

void HomeNavigation::openExitQuestion() {
    notYet("the exit question");
}

void HomeNavigation::openChooseScore() {
    notYet("the goal dialog");
}

void HomeNavigation::openStakes() {
    notYet("the stake dialog");
}

void HomeNavigation::openTable(engine::tarn::PointMode mode, bool resume) {
    GameScene::openScene(/*startNew=*/!resume, mode);
}

void HomeNavigation::inform(const std::string& key, const std::vector<std::string>&,
                            const std::vector<std::pair<std::string, std::function<void()>>>&) {
    notYet("the information dialog (" + key + ")");
}

stage::RefPtr<gx::dialog::Dialog> HomeNavigation::createWaitingDialog() {
    return {};
}

void HomeNavigation::tryShowRatingPrompt() {}

int HomeNavigation::vipRank(int) {
    return 0;
}

}  // namespace lanterra
