#pragma once
// A running scene with a save store of its own in a fresh folder, the
// table's scene-file classes registered, and the log captured: assertion
// lines are counted, nothing reaches the terminal.
#include <memory>
#include <string>

#include "app/components/Preferences.h"
#include "engine/core/ControllerManager.h"
#include "platform/core/base/Log.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/reader/SceneReader.h"
#include "tests/platform/core/StageFixture.h"
#include "tests/platform/files/TemporaryFolder.h"

namespace lanterra::testing {

class TableFixture : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        previousSink_ = stage::Log::setSink(
            [this](stage::LogLevel, const std::string& tag, const std::string& text) {
                if (tag == stage::Log::AssertionTag)
                    ++assertions_;
                lastLog_ = text;
            });
        preferences_ = std::make_unique<Preferences>(folder_.file("thirteen-save.dx"));
        preferences_->initialize();
    }
    void TearDown() override {
        auto& manager = engine::core::ControllerManager::getInstance();
        manager.resetController();
        manager.getEventDispatcher()->clearEvents();
        StageFixture::TearDown();
        preferences_.reset();
        stage::Log::setSink(previousSink_);
    }
    // The root of a scene file given as text, or null.
    stage::Node* load(stage::NodeLoaderLibrary& library, const std::string& json) {
        stage::RefPtr<stage::SceneReader> reader(new stage::SceneReader(library));
        reader->release();
        return reader->readNodeGraphFromString(json, nullptr, "table-test.json");
    }

    stage::testing::TemporaryFolder folder_;
    std::unique_ptr<Preferences> preferences_;
    stage::Log::Sink previousSink_;
    int assertions_ = 0;
    std::string lastLog_;
};

}  // namespace lanterra::testing
