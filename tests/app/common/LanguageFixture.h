#pragma once
// A store on a temporary save file and two small string tables written for
// the test, found through the resource search paths.
#include <filesystem>
#include <string>

#include "app/common/LanguageSwitcher.h"
#include "app/common/MultilingualDelegate.h"
#include "tests/app/components/StoreFixture.h"

namespace lanterra::testing {

// Shows its text in a plain string, as a label would.
class TestLabel : public MultilingualDelegate {
public:
    void setText(const std::string& text) override { text_ = text; }
    std::string getText() const override { return text_; }

private:
    std::string text_ = "from the scene file";
};

class LanguageFixture : public StoreFixture {
protected:
    void SetUp() override {
        restart();
        files_.setResourceRoot(folder_.path());
        files_.setSearchPaths({"res"});
        writeTable("vi", R"(<key>hello</key><string>Xin chào</string>
            <key>amount</key><string>Bạn nhận được % chip</string>
            <key>two</key><string>% và %</string>)");
        writeTable("en", R"(<key>hello</key><string>Hello</string>
            <key>amount</key><string>You received % chips</string>
            <key>two</key><string>% and %</string>
            <key>english_only</key><string>Only here</string>)");
        switcher_.loadDictionary();
    }
    void TearDown() override {
        files_.setResourceRoot("");
        files_.setSearchPaths({});
    }
    void writeTable(const std::string& code, const std::string& body) const {
        const std::string dir = folder_.file("res/configs/" + code + ".lproj");
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(stage::FileUtils::writeFile(dir + "/strings.plist",
                                                "<plist><dict>" + body + "</dict></plist>"));
    }

    stage::FileUtils& files_ = stage::FileUtils::getInstance();
    LanguageSwitcher& switcher_ = LanguageSwitcher::getInstance();
};

}  // namespace lanterra::testing
