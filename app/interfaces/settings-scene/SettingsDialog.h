#pragma once
// The player's settings: avatar, table felt, card faces and backs, whether
// the cards left in each hand are shown, the interface language (switched
// at once everywhere), the computer's strength, sound and music, and the
// display block (full screen, animation speed, the four-colour deck). Every
// choice is stored as soon as it is made.
//
// Opened by the home screen and the table:
//   if (auto* dialog = SettingsDialog::openNode())
//       dialog->show(gx::dialog::Dialog::TopLevel);
#include <array>
#include <string>

#include "app/interfaces/settings-scene/DisplaySettings.h"
#include "app/widgets/DumpDescribable.h"
#include "engine/tarn/Rules.h"
#include "gx/dialog/BackButtonListener.h"
#include "gx/dialog/Dialog.h"
#include "platform/core/base/Vec2.h"
#include "platform/reader/ReaderCallbacks.h"

namespace stage {
class Button;
class Text;
}  // namespace stage

namespace lanterra {

class MultilingualButton;
class MultilingualLabel;

class SettingsDialog : public gx::dialog::Dialog,
                       public gx::BackButtonListener<SettingsDialog>,
                       public stage::MemberVariableAssigner,
                       public stage::SelectorResolver,
                       public DumpDescribable {
public:
    static constexpr const char* SceneFile = "settings-dialog/SettingsDialog.json";
    static constexpr unsigned AvatarCount = 6;
    static constexpr unsigned BackgroundCount = 3;
    static constexpr unsigned CardBackStyles = 4;
    static constexpr unsigned FirstDifficulty = 1;
    // Level 6 is the expert computer.
    static constexpr unsigned LastDifficulty = 6;
    static constexpr unsigned DefaultDifficulty = 3;

    static SettingsDialog* create();
    // Null when the scene file is unusable.
    static SettingsDialog* openNode();

    static std::string getCardBackFrame(unsigned style);
    // Only the lowest bit of the style counts.
    static std::string getCardFrontFrame(unsigned style);
    static std::string getFlagFrame(bool english);
    static std::string getDifficultyKey(unsigned level);
    // The level after `level`, back to the first after the last; a stored
    // level outside the range counts as the default.
    static unsigned nextDifficulty(unsigned level);
    static unsigned shownDifficulty(unsigned stored);
    // The rules the next new match is dealt under.
    static engine::tarn::Rules getChosenRules();

    bool init() override;
    void onEnter() override;
    bool onAssignCCBMemberVariable(stage::Ref* target, const std::string& name,
                                   stage::Node* node) override;
    bool onResolveSelector(stage::Ref* target, const std::string& selector,
                           stage::Node* node) override;

    void onChangeAvatarButtonPressed(unsigned index);
    void onChangeBackgroundButtonPressed(unsigned index);
    void onChangeCardFrontStyleButtonPressed();
    void onChangeCardBackStyleButtonPressed();
    void onShowRemainingCardsButtonPressed();
    void onToggleLanguageButtonPressed();
    void onChangeDifficultyButtonPressed();
    // The rules page lies over the right half; its button shows and hides it.
    void onRulesButtonPressed();
    void onChangeRuleSetButtonPressed();
    void onInstantWinsButtonPressed();
    void onFirstLeadButtonPressed();
    void onOutOnTwosButtonPressed();
    void onBackButtonPressed() override;
    // "cardFront", "cardBack", "flag": the pictures the buttons show; and
    // the display block's choices.
    void describeForDump(nlohmann::json& entry) const override;

    stage::Node* getAvatarIndicator() const { return avatarIndicator_.node; }
    stage::Node* getBackgroundIndicator() const { return backgroundIndicator_.node; }
    stage::Button* getAvatarButton(unsigned index) const;
    stage::Button* getBackgroundButton(unsigned index) const;
    MultilingualLabel* getDifficultyLabel() const { return changeDifficultyLabel_; }
    MultilingualButton* getShowRemainingCardsButton() const { return showRemainingCardsButton_; }
    DisplaySettings& getDisplaySettings() { return display_; }

private:
    void showCardFront();
    void showCardBack();
    void showRemainingCards();
    void showLanguage();
    void showDifficulty();
    void showRules();
    // Turns one switch of the chosen rules and stores them.
    void toggleRule(bool engine::tarn::Rules::*rule);
    void storeRules(const engine::tarn::Rules& rules);

    std::array<stage::Button*, AvatarCount> avatarButtons_{};
    std::array<stage::Button*, BackgroundCount> backgroundButtons_{};
    stage::Button* changeCardFrontStyleButton_ = nullptr;
    stage::Button* changeCardBackStyleButton_ = nullptr;
    MultilingualButton* showRemainingCardsButton_ = nullptr;
    stage::Button* toggleLanguageButton_ = nullptr;
    MultilingualLabel* changeDifficultyLabel_ = nullptr;
    stage::Text* textVersion_ = nullptr;
    stage::Node* nodeDifficulty_ = nullptr;
    stage::Node* rulesPage_ = nullptr;
    MultilingualButton* rulesButton_ = nullptr;
    MultilingualButton* ruleSetButton_ = nullptr;
    MultilingualButton* instantWinsButton_ = nullptr;
    MultilingualButton* firstLeadButton_ = nullptr;
    MultilingualButton* outOnTwosButton_ = nullptr;
    std::string cardFrontFrame_;
    std::string cardBackFrame_;
    std::string flagFrame_;

    // A mark and the button it stands on.
    struct Indicator {
        void moveOnto(stage::Button* button);

        stage::Node* node = nullptr;
        stage::Button* on = nullptr;
        stage::Vec2 scale{1, 1};  // as the scene file gave it
    };
    Indicator avatarIndicator_;
    Indicator backgroundIndicator_;

    DisplaySettings display_;
};

}  // namespace lanterra
