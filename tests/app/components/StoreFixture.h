/*
 * Gives store tests a Preferences over a real file whose contents they can write and read around
 * the store, raw or as scrambled JSON. A test can prepare the file, call restart to load it, then
 * read the document back; preferences_ is null until that first call.
 */
#pragma once
// A Preferences on a save file in a fresh temporary folder, with the log
// captured: assertion lines are counted, nothing reaches the terminal.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/components/Preferences.h"
#include "app/components/SaveScrambler.h"
#include "platform/core/base/Log.h"
#include "platform/files/FileUtils.h"
#include "tests/platform/files/TemporaryFolder.h"

namespace lanterra::testing {

class StoreFixture : public ::testing::Test {
protected:
    StoreFixture() {
        previousSink_ = stage::Log::setSink(
            [this](stage::LogLevel, const std::string& tag, const std::string& text) {
                if (tag == stage::Log::AssertionTag)
                    ++assertions_;
                lastLog_ = text;
            });
    }
    ~StoreFixture() override {
        // The store goes first, while the sink it may log to still stands; the sink goes back
        // before the members its lambda writes to are destroyed.
        preferences_.reset();
        stage::Log::setSink(previousSink_);
    }

    std::string savePath() const { return folder_.file("thirteen-save.dx"); }
    // A new process, as far as the store is concerned.
    Preferences& restart() {
        // The old store is destroyed before the new one opens the same path; references from an
        // earlier restart dangle from here on.
        preferences_.reset();
        preferences_ = std::make_unique<Preferences>(savePath());
        preferences_->initialize();
        return *preferences_;
    }
    void writeRaw(const std::string& data) const {
        ASSERT_TRUE(stage::FileUtils::writeFile(savePath(), data));
    }
    void writeDocument(const std::string& json) const {
        writeRaw(SaveScrambler(THIRTEEN_FILE_KEY).scramble(json));
    }
    std::string readRaw() const {
        return stage::FileUtils::readFile(savePath()).value_or("<missing>");
    }
    nlohmann::json readDocument() const {
        // A file that unscramble refuses reads as JSON null instead of throwing.
        return nlohmann::json::parse(
            SaveScrambler(THIRTEEN_FILE_KEY).unscramble(readRaw()).value_or("null"));
    }

    stage::testing::TemporaryFolder folder_;
    std::unique_ptr<Preferences> preferences_;
    int assertions_ = 0;
    std::string lastLog_;
    stage::Log::Sink previousSink_;
};

}  // namespace lanterra::testing
