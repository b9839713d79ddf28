/*
 * Gives a test a director reset to a known state, an empty running scene and a scratch folder of
 * its own. The director is a singleton, so it is reset both before and after each test to keep
 * state from crossing over. Fixtures that override SetUp or TearDown call these versions too.
 */
#pragma once
// Pictures made in code, a scratch folder, and a running scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/core/base/RefPtr.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"
#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        stage::Director::getInstance().reset();
        stage::Director::getInstance().setContentScaleFactor(1.0f);
        scene_ = stage::Scene::create();
        stage::Director::getInstance().runWithScene(scene_.get());
        stage::Director::getInstance().stepFrame(0);
        // The process id and the test name keep two runs, or two tests, out of each other's files.
        folder_ = std::filesystem::temp_directory_path() /
                  ("stage-render-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        stage::Director::getInstance().reset();
        std::filesystem::remove_all(folder_);
    }

    // A w × h picture of one colour (straight alpha).
    static stage::Image* solid(int w, int h, stage::Color4B c) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
        // Four bytes a pixel, so a 3 × 2 picture fills 24 bytes.
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = c.r, pixels[i + 1] = c.g, pixels[i + 2] = c.b, pixels[i + 3] = c.a;
        }
        stage::Image* image = stage::Image::create();
        image->initWithRawData(pixels.data(), w, h, false);
        return image;
    }

    stage::RefPtr<stage::Scene> scene_;
    std::filesystem::path folder_;
};
