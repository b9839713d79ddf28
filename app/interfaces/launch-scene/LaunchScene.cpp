/*
 * Shows the start picture and logo, asks the configuration service for its verdict and then opens
 * the home screen. Two things decide when that happens: the delay must have run out, and no notice
 * may be waiting for an answer. Whichever ends last triggers the change, since both the timer and
 * the notice's hide callback call the same hand-over method. The verdict can also end the program
 * or start the download of missing pictures.
 */
#include "app/interfaces/launch-scene/LaunchScene.h"

#include <algorithm>

#include "app/components/DataKey.h"
#include "app/interfaces/home-scene/HomeScene.h"
#include "app/interfaces/home-scene/layer/notices/NotifyDialog.h"
#include "app/services/PlatformAgent.h"
#include "app/services/config/Config.h"
#include "app/services/config/WebService.h"
#include "gx/action/Sequence.h"
#include "gx/data/Data.h"
#include "platform/core/base/Create.h"
#include "platform/core/base/RefPtr.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/EventListenerCustom.h"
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
        // The size check avoids a division by zero. The larger ratio makes the picture cover the
        // window, cutting off what overhangs: a 1000 x 500 picture in a 1280 x 720 window gets
        // max(1.28, 1.44) = 1.44 and becomes 1440 x 720.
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
    runAction(gx::Sequence::create()->delay(HandOverDelay)->then([this] {
        handOverDue_ = true;
        handOver();
    }));
    // Listening starts before the request below, so that an answer given at once is not missed.
    listeners_.push_back(gx::make_unique_listener(
        stage::Director::getInstance().getEventDispatcher()->addCustomEventListener(
            WebService::ConfigDoneEvent, [this](stage::EventCustom*) { onConfigDone(); })));
    WebService::getInstance().verify();
}

void LaunchScene::onConfigDone() {
    const Config& config = Config::getInstance();
    switch (config.getVerdict()) {
        case Config::Verdict::Notice:
            // If the dialog cannot be opened, nothing is held back and the start goes on as
            // without a verdict.
            if (auto* dialog = NotifyDialog::openNode()) {
                dialog->setUrl(config.getApiUrl());
                dialog->setDescrition(config.getApiMessage());
                showNotice(dialog);
            }
            break;
        case Config::Verdict::ShutDown:
            PlatformAgent::getInstance().exitApplication();
            // Returning here skips the picture download, which the other verdicts all reach.
            return;
        case Config::Verdict::OfferUpdate:
            if (auto* dialog = NotifyDialog::openNode()) {
                dialog->setUrl(config.getAppVersion().updateUrl);
                dialog->setMustUpdate(config.getAppVersion().mustUpdate);
                showNotice(dialog);
            }
            break;
        case Config::Verdict::None:
            break;
    }
    WebService::getInstance().downloadMissingPictures();
}

void LaunchScene::showNotice(gx::dialog::Dialog* notice) {
    // Replacing the scene would take the notice away unanswered (and a
    // forced update would be skipped), so the home screen waits for it.
    // A notice that arrives during the fade to the home screen is answered
    // there, after this scene has left: the callback keeps it alive until then.
    notice_ = notice;
    notice->addDialogDidHideCallback(
        [self = stage::RefPtr<LaunchScene>(this)](gx::dialog::Dialog*) {
            // The pointer is cleared first, because the hand-over does nothing while a notice is
            // set.
            self->notice_ = nullptr;
            self->handOver();
        },
        0);
    notice->show(gx::dialog::Dialog::TopLevel);
}

void LaunchScene::handOver() {
    // Called when the delay ends and again when a notice is hidden; the call that comes too early
    // simply does nothing.
    if (handOverDue_ && notice_ == nullptr) {
        // The flag is used up before the scene changes, so a notice answered later, during the
        // fade, does not open the home screen a second time.
        handOverDue_ = false;
        HomeScene::openScene();
    }
}

void LaunchScene::onExit() {
    // Dropping the listeners ends the interest in the service's answer once this scene has left.
    listeners_.clear();
    stage::Node::onExit();
}

}  // namespace lanterra
