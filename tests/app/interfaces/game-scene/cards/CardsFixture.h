/*
 * Gives card tests a scene in which time moves when the test says so. SetUp registers frames and
 * loaders and runs an empty scene; a test then installs a controller, deals with fixed hands and
 * pumps the controller's events by hand. The director, frame cache, loader library and controller
 * manager are singletons shared by the whole process, so TearDown has to empty what a test left in
 * them. Animations need step or run, while queued controller events need deliver; neither does the
 * other's work.
 */
#pragma once
// Cards on a table without a window: a running scene stepped frame by frame, a store
// in a temporary folder, stand-in sprite frames of the real sizes (a card is
// 62 × 84 points), the seats' scene files, and a match controller.
#include <gtest/gtest.h>

#include <string>

#include "app/interfaces/game-scene/cards/CardSprite.h"
#include "app/interfaces/game-scene/nodes/SeatLoaders.h"
#include "app/widgets/WidgetLoaders.h"
#include "engine/core/ControllerManager.h"
#include "engine/tarn/CardText.h"
#include "engine/tarn/StateEvents.h"
#include "engine/tarn/TarnController.h"
#include "gx/loader/Loaders.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"
#include "platform/files/FileUtils.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"
#include "tests/app/components/StoreFixture.h"

namespace lanterra::testing {

inline constexpr float CardWidth = 62;
inline constexpr float CardHeight = 84;

class CardsFixture : public StoreFixture {
protected:
    // Frames and loaders are registered before the scene runs, so that whatever a test loads
    // afterwards finds both. The director is reset first, to start without a scene from an earlier
    // test.
    void SetUp() override {
        restart();
        stage::FileUtils::getInstance().addSearchPath(THIRTEEN_SOURCE_RESOURCES);
        stage::Director::getInstance().reset();
        addFrames();
        auto& library = stage::NodeLoaderLibrary::getInstance();
        gx::registerLoaders(library);
        registerWidgetLoaders(library);
        scene_ = stage::Scene::create();
        stage::Director::getInstance().runWithScene(scene_.get());
        // A frame of zero length lets the director do its per-frame work once without moving any
        // animation on.
        step(0);
    }
    // The controller goes first and its queued events next, so nothing from this deal reaches the
    // seats of a later test. The nodes are removed before the last frame and the director's reset,
    // while scene_ still keeps the scene alive.
    void TearDown() override {
        engine::core::ControllerManager::getInstance().resetController();
        engine::core::ControllerManager::getInstance().getEventDispatcher()->clearEvents();
        scene_->removeAllChildren();
        step(0);
        stage::Director::getInstance().reset();
    }

    static void step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            stage::Director::getInstance().stepFrame(dt);
    }
    // Whole seconds of frames at 60 a second.
    static void run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame instead of down, so a small float
        // error cannot lose one. Fractions of a second work too: 0.2 gives 12.5, cut to 12 frames,
        // and 0.6 gives 36.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i)
            stage::Director::getInstance().stepFrame(1.0f / 60);
    }

    // The text should name one card: of several, the lowest is returned and the others are dropped
    // without a word.
    static engine::tarn::Card card(const std::string& text) { return parse(text).lowest(); }
    static engine::tarn::CardCollection parse(const std::string& text) {
        auto parsed = engine::tarn::parseCards(text);
        // This check is not fatal: misspelt text marks the test as failed and shows the parser's
        // message, but the cards are still returned and the test goes on.
        EXPECT_TRUE(parsed.error.empty()) << text << ": " << parsed.error;
        return parsed.cards;
    }

    engine::tarn::TarnController& installController(
        engine::tarn::PointMode mode = engine::tarn::PointMode::Casino) {
        // The reference is taken before the move, because the local pointer is null afterwards.
        // The manager then owns the controller, so the reference must not be used once TearDown
        // has reset it.
        auto controller = std::make_unique<engine::tarn::TarnController>(mode);
        auto& made = *controller;
        engine::core::ControllerManager::getInstance().setController(std::move(controller));
        return made;
    }
    // Starts a deal with these hands and delivers every queued event.
    void deal(engine::tarn::TarnController& controller, const engine::tarn::Hands& hands) {
        // The controller must have been installed already: deliver reads the manager's dispatcher,
        // not the controller passed in here.
        controller.demoGame(hands);
        controller.resume();
        deliver();
    }
    static void deliver() {
        engine::core::ControllerManager::getInstance().getEventDispatcher()->dispatchEvents();
    }

    // Counted reference held by the fixture, so TearDown can still empty the scene whatever the
    // director does with its own.
    stage::RefPtr<stage::Scene> scene_;

private:
    static void addFrame(const std::string& name, float w, float h) {
        // One small blank texture serves every stand-in frame: nothing is drawn.
        static const stage::RefPtr<stage::Texture2D> blank = stage::Texture2D::createEmpty(4, 4);
        auto& cache = stage::SpriteFrameCache::getInstance();
        if (cache.getSpriteFrameByName(name) == nullptr)
            cache.addSpriteFrame(
                stage::SpriteFrame::create(blank.get(), {{0, 0}, {w, h}}, false, {0, 0}, {w, h}),
                name);
    }
    static void addFrames() {
        // Ids 0 to 51 in two styles make 104 face frames; the four backs follow.
        for (unsigned id = 0; id < 52; ++id) {
            for (unsigned style = 0; style < 2; ++style)
                addFrame(CardSprite::getFaceFrameName(engine::tarn::Card{id}, style), CardWidth,
                         CardHeight);
        }
        for (unsigned back = 0; back < 4; ++back)
            addFrame(CardSprite::getBackFrameName(back), CardWidth, CardHeight);
        // These all get one nominal size of 48 × 48, so a test should draw no conclusion from
        // their dimensions.
        for (const char* name : {"card-hilight.png",
                                 "card-focus.png",
                                 "indicator-arrow.png",
                                 "pass-hand.png",
                                 "avatar-1.png",
                                 "avatar-2.png",
                                 "avatar-border.png",
                                 "btn-pass-vi.png",
                                 "btn-play-vi.png",
                                 "btn-pass-en.png",
                                 "btn-play-en.png",
                                 "button-orange.png",
                                 "button-grey.png",
                                 "strong-hand.png",
                                 "lucky-star.png",
                                 "money-box.png",
                                 "star.png",
                                 "Nhat.png",
                                 "Nhi.png",
                                 "Ba.png",
                                 "Bet.png",
                                 "rounding-effect.png",
                                 "angry.png"})
            addFrame(name, 48, 48);
    }
};

}  // namespace lanterra::testing
