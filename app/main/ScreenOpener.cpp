/*
 * Maps each screen name to a function that opens that screen, and runs the one asked for. An
 * unknown name returns false before anything is opened.
 */
#include "app/main/ScreenOpener.h"

#include <functional>
#include <map>

#include "app/interfaces/game-scene/GameScene.h"
#include "app/interfaces/home-scene/HomeScene.h"

namespace lanterra {

using engine::tarn::PointMode;

bool ScreenOpener::open(const std::string& screen) {
    // Built at the first call and kept. The functions capture nothing, so they stay valid for the
    // whole run.
    static const std::map<std::string, std::function<void()>> screens = {
        {"home", [] { HomeScene::openScene(); }},
        {"table-casino", [] { GameScene::openScene(/*startNew=*/false, PointMode::Casino); }},
        {"table-score", [] { GameScene::openScene(/*startNew=*/false, PointMode::Score); }},
        {"table-casino-new", [] { GameScene::openScene(/*startNew=*/true, PointMode::Casino); }},
        {"table-score-new", [] { GameScene::openScene(/*startNew=*/true, PointMode::Score); }},
    };
    const auto found = screens.find(screen);
    if (found == screens.end()) {
        return false;
    }
    found->second();
    return true;
}

}  // namespace lanterra
