/*
 * Loads multilingual labels and buttons from scene JSON through the node loaders and checks which
 * text they show. Each test gets a resource folder with a small string table for Vietnamese and
 * one for English, which the shared LanguageSwitcher reads in SetUp(). A widget takes its key from
 * the scene's custom properties and looks up its text in the language it is given. Assertions
 * raised by the widgets are counted through the log sink, so tests can require that none or
 * exactly one occurred.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/common/LanguageSwitcher.h"
#include "app/widgets/MultilingualButton.h"
#include "app/widgets/MultilingualLabel.h"
#include "app/widgets/WidgetLoaders.h"
#include "gx/loader/Loaders.h"
#include "platform/core/base/Log.h"
#include "platform/core/scene/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/reader/SceneReader.h"

namespace {

using namespace lanterra;
namespace fs = std::filesystem;

// The play text goes into the XML unescaped, so it must hold no markup. The % in the greeting is
// the place that an argument of setKey() fills.
void writeTable(const fs::path& root, const std::string& code, const std::string& play) {
    fs::create_directories(root / "configs" / (code + ".lproj"));
    std::ofstream(root / "configs" / (code + ".lproj") / "strings.plist")
        << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>btn_play</key><string>" << play
        << "</string><key>greeting</key><string>Hello %</string></dict></plist>";
}

class MultilingualWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        root_ = fs::temp_directory_path() / ("multilingual-" + std::to_string(::getpid()));
        writeTable(root_, "vi", "Chơi ngay");
        writeTable(root_, "en", "Play now");
        // The data folder lies below root_, so removing root_ in TearDown() takes it along.
        setenv(stage::FileUtils::DataDirVariable, (root_ / "data").c_str(), 1);
        stage::FileUtils::getInstance().setResourceRoot(root_.string());
        stage::FileUtils::getInstance().setSearchPaths({""});
        // Must come after the tables are written and the resource root is set, since it reads them
        // from there.
        LanguageSwitcher::getInstance().loadDictionary();
        // Both calls fill library_, which load() hands to its reader; a widget class that is not
        // registered there could not be created from its name.
        gx::registerLoaders(library_);
        registerWidgetLoaders(library_);
        previous_ = stage::Log::setSink(
            [this](stage::LogLevel, const std::string& tag, const std::string& text) {
                // Without a save store the switcher itself complains about the language; count ours
                // only.
                if (tag == stage::Log::AssertionTag &&
                    (text.find("/app/widgets/") != std::string::npos ||
                     text.find("MultilingualDelegate") != std::string::npos)) {
                    // Assertions arrive as log lines, so failures in the widgets can be counted
                    // while the test goes on.
                    ++assertions_;
                }
            });
    }
    void TearDown() override {
        // The sink captures this, so it is replaced before the fixture is gone.
        stage::Log::setSink(std::move(previous_));
        stage::Director::getInstance().reset();
        fs::remove_all(root_);
    }
    // The extra text is pasted right after the properties array, so it must be empty or start with
    // a comma.
    stage::Node* load(const std::string& cls, const std::string& extra) {
        stage::RefPtr<stage::SceneReader> reader(new stage::SceneReader(library_));
        reader->release();
        return reader->readNodeGraphFromString(R"({"root": {"class": ")" + cls +
                                                   R"(", "properties": [
            {"name": "contentSize", "type": "size", "value": [100, 30]}])" +
                                                   extra + "}}",
                                               nullptr, "widget.json");
    }

    fs::path root_;
    stage::NodeLoaderLibrary library_;
    stage::Log::Sink previous_;
    int assertions_ = 0;
};

TEST_F(MultilingualWidgetTest, LabelShowsItsKeyInTheLanguageAndFollowsChanges) {
    // The cast gives null if the loader made a node of another class, which the next check catches
    // before the label is used.
    auto* label = dynamic_cast<MultilingualLabel*>(load(
        "MultilingualLabel",
        R"(, "customProperties": [{"name": "multilingual_key", "type": "text", "value": "btn_play"}])"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getKey(), "btn_play");
    label->setLanguage(Language::Vietnamese);
    EXPECT_EQ(label->getText(), "Chơi ngay");
    label->setLanguage(Language::English);
    EXPECT_EQ(label->getString(), "Play now");
    // "Lan" takes the place of the % in "Hello %". The new key shows at once, in the language set
    // before.
    label->setKey("greeting", {"Lan"});
    EXPECT_EQ(label->getText(), "Hello Lan");
    EXPECT_EQ(assertions_, 0);
}

TEST_F(MultilingualWidgetTest, ButtonTitleShrinksInsideTheButton) {
    auto* button = dynamic_cast<MultilingualButton*>(load(
        "MultilingualButton",
        R"(, "customProperties": [{"name": "multilingual_key", "type": "text", "value": "btn_play"}])"));
    ASSERT_NE(button, nullptr);
    stage::Label* title = button->getTitleRenderer();
    ASSERT_NE(title, nullptr);
    // The button is 100 by 30, so the title gets the full height and 10 units less width. Text too
    // wide for this box is made smaller instead of running over the edge.
    EXPECT_EQ(title->getDimensions(), (stage::Size{90, 30}));
    EXPECT_EQ(title->getOverflow(), stage::Label::Overflow::Shrink);
    EXPECT_EQ(title->getHorizontalAlignment(), stage::TextHAlignment::Center);
    button->setLanguage(Language::English);
    EXPECT_EQ(button->getTitleText(), "Play now");
}

TEST_F(MultilingualWidgetTest, MissingOrNonTextKeysAreReported) {
    struct Case {
        const char* reason;
        std::string extra;
        int assertions;
        std::string key;
    };
    // Both faults still give a usable widget. Without a key the label holds NullKey, and the
    // integer 12 is turned into the key "12"; each raises one assertion.
    const Case cases[] = {
        {"no key in the file", "", 1, LanguageSwitcher::NullKey},
        {"a number as key",
         R"(, "customProperties": [{"name": "multilingual_key", "type": "integer", "value": 12}])",
         1, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Counting starts just before the load, because the assertions are expected while the
        // widget is being built.
        assertions_ = 0;
        auto* label = dynamic_cast<MultilingualLabel*>(load("MultilingualLabel", c.extra));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(assertions_, c.assertions);
        EXPECT_EQ(label->getKey(), c.key);
    }
}

}  // namespace
