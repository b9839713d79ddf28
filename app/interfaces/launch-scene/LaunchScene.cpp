#include "app/interfaces/launch-scene/LaunchScene.h"

#include <algorithm>

#include "app/components/DataKey.h"
#include "gx/data/Data.h"
#include "platform/core/base/Create.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"
#include "platform/render/Sprite.h"

namespace lanterra {
namespace {

constexpr std::uint8_t BackgroundOpacity = 200;
constexpr float LogoScale = 1.5f;

}  // namespace

void LaunchScene::openScene() {
    auto* scene = stage::Scene::create();
    scene->addChild(LaunchScene::create());
    stage::Director::getInstance().runWithScene(scene);
}

LaunchScene* LaunchScene::create() {
    auto* scene = stage::makeAutoreleased<LaunchScene>();
    scene->init();
    return scene;
}

bool LaunchScene::init() {
    // The daily reward is offered once per start of the game.
    gx::set<Data<DataKey::ShowDailyReward>>(true);
    const stage::Size window = stage::Director::getInstance().getWinSize();
    setContentSize(window);
    if (auto* background = stage::Sprite::create("background-0.jpg")) {
        const stage::Size picture = background->getContentSize();
        background->setPositionNormalized({0.5f, 0.5f});
        background->setOpacity(BackgroundOpacity);
        if (picture.width > 0 && picture.height > 0) {
            background->setScale(
                std::max(window.width / picture.width, window.height / picture.height));
        }
        addChild(background);
    }
    if (auto* logo = stage::Sprite::createWithSpriteFrameName("logo-splash.png")) {
        logo->setPositionNormalized({0.5f, 0.5f});
        logo->setScale(LogoScale);
        addChild(logo);
    }
    return true;
}

void LaunchScene::onEnter() {
    stage::Node::onEnter();
}

void LaunchScene::onExit() {
    listeners_.clear();
    stage::Node::onExit();
}

}  // namespace lanterra
