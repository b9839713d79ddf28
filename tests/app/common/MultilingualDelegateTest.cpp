/*
 * Tests objects that show a translated text and follow the current language. TestLabel stands in
 * for a real label and keeps its text in a string, so a test can see exactly when a refresh
 * happened. Setting a key or arguments refreshes one delegate, while changeLanguage() reaches all
 * the live ones, including when one of them dies during the switch.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/common/MultilingualDelegate.h"
#include "tests/app/common/LanguageFixture.h"

namespace lanterra {
namespace {

using testing::TestLabel;

class MultilingualDelegateTest : public testing::LanguageFixture {};

TEST_F(MultilingualDelegateTest, StartsWithTheNullKeyInTheCurrentLanguage) {
    TestLabel label;
    EXPECT_EQ(label.getKey(), LanguageSwitcher::NullKey);
    EXPECT_EQ(label.getLanguage(), Language::Vietnamese);
    // No lookup happens until a key is set.
    EXPECT_EQ(label.getText(), "from the scene file");
    label.updateText();
    EXPECT_EQ(label.getText(), "null");
}

// Both setters refresh the text at once. Setting a key without arguments also drops the old ones,
// so the placeholder becomes nothing and two spaces remain between the words.
TEST_F(MultilingualDelegateTest, KeysAndArguments) {
    TestLabel label;
    label.setKey("amount", {"5000"});
    EXPECT_EQ(label.getText(), "Bạn nhận được 5000 chip");
    label.setFormat({"7"});
    EXPECT_EQ(label.getText(), "Bạn nhận được 7 chip");
    label.setKey("amount");
    EXPECT_TRUE(label.getFormat().empty());
    EXPECT_EQ(label.getText(), "Bạn nhận được  chip");
}

// The ten empty arguments blank out the placeholders until real values arrive. setFormat()
// replaces the whole list: with one argument "% và %" becomes "5000 và ", its second placeholder
// left without a value.
TEST_F(MultilingualDelegateTest, SceneFileKeysComeWithTenEmptyArguments) {
    TestLabel label;
    label.setKeyFromSceneFile("two");
    EXPECT_EQ(label.getFormat().size(), 10u);
    EXPECT_EQ(label.getText(), " và ");
    label.setFormat({"5000"});
    EXPECT_EQ(label.getText(), "5000 và ");
    const int before = assertions_;
    label.checkLoadedFromSceneFile();
    EXPECT_EQ(assertions_, before);
    // A label that never got a key raises one assertion in the check, and its text stays as it
    // was.
    TestLabel keyless;
    keyless.checkLoadedFromSceneFile();
    EXPECT_EQ(assertions_, before + 1);
    EXPECT_EQ(keyless.getText(), "from the scene file");
}

TEST_F(MultilingualDelegateTest, SwitchingUpdatesEveryLiveDelegate) {
    TestLabel greeting, amount;
    greeting.setKey("hello");
    amount.setKey("amount", {"10000"});
    {
        TestLabel gone;
        gone.setKey("hello");
    }
    switcher_.changeLanguage(Language::English);
    EXPECT_EQ(greeting.getText(), "Hello");
    EXPECT_EQ(amount.getText(), "You received 10000 chips");
    // A delegate created after the switch starts in the new language and takes part in the next
    // one.
    TestLabel later;
    EXPECT_EQ(later.getLanguage(), Language::English);
    later.setKey("hello");
    EXPECT_EQ(later.getText(), "Hello");
    switcher_.changeLanguage(Language::Vietnamese);
    EXPECT_EQ(greeting.getText(), "Xin chào");
    EXPECT_EQ(later.getText(), "Xin chào");
}

// A label whose refresh destroys another (a dialog closing itself, say).
class Destroyer : public TestLabel {
public:
    // Holds a reference to the test's own pointer, so the test can see the victim disappear.
    // Resetting it again on a later refresh does nothing.
    explicit Destroyer(std::unique_ptr<TestLabel>& victim) : victim_(victim) {}
    void setText(const std::string& text) override {
        TestLabel::setText(text);
        victim_.reset();
    }

private:
    std::unique_ptr<TestLabel>& victim_;
};

TEST_F(MultilingualDelegateTest, ADelegateDestroyedDuringTheSwitchIsSkipped) {
    std::unique_ptr<TestLabel> victim = std::make_unique<TestLabel>();
    // Declared after victim and so destroyed before it, which keeps the reference valid for the
    // destroyer's whole life.
    Destroyer destroyer(victim);
    switcher_.changeLanguage(Language::English);
    // A null pointer proves that the destroyer was refreshed inside changeLanguage(), since
    // nothing else resets it.
    EXPECT_EQ(victim, nullptr);
    EXPECT_EQ(destroyer.getLanguage(), Language::English);
}

}  // namespace
}  // namespace lanterra
