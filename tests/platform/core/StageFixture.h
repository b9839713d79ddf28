/*
 * Gives each test a director that was reset before and after it, with scene_ running on it. Time
 * moves only when a test calls step.
 */
#pragma once
// A running scene and a frame stepper, with nothing drawn.
#include <gtest/gtest.h>

#include "platform/core/base/AutoreleasePool.h"
#include "platform/core/base/RefPtr.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"

class StageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        stage::Director::getInstance().reset();
        scene_ = stage::Scene::create();
        stage::Director::getInstance().runWithScene(scene_.get());
        // Tests count on scene_ having been entered before their body starts; this frame takes no
        // time.
        step(0.0f);
    }
    void TearDown() override { stage::Director::getInstance().reset(); }

    static void step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            stage::Director::getInstance().stepFrame(dt);
        }
    }

    stage::RefPtr<stage::Scene> scene_;
};
