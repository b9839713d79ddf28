/*
 * The settings dialog: every handler plays the click, writes the choice to the store or the
 * language switcher, and then redraws the one control that shows it. Entering the scene draws all
 * controls from the stored values, so the stored values must be readable before that. Names from
 * the scene file are offered first to the display block, then to the numbered avatar and
 * background buttons, and last to the plain members and handlers. The rules page and the display
 * page shut each other, so at most one is open.
 */
#include "app/interfaces/settings-scene/SettingsDialog.h"

#include "app/common/LanguageSwitcher.h"
#include "app/common/dialogs/DialogBackdrop.h"
#include "app/common/dialogs/DialogWidgets.h"
#include "app/components/DataKey.h"
#include "app/interfaces/game-scene/cards/CardSprite.h"
#include "app/services/ServiceLocator.h"
#include "app/widgets/MultilingualButton.h"
#include "app/widgets/MultilingualLabel.h"
#include "app/widgets/SceneBinding.h"
#include "app/widgets/SceneUtils.h"
#include "gx/data/Data.h"
#include "platform/core/base/Create.h"
#include "platform/core/base/RefPtr.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lanterra {
namespace {}  // namespace

// Moves the indicator into the button, at its centre, above its picture.
// It keeps the size the scene file gave it, whatever the button's scale.
void SettingsDialog::Indicator::moveOnto(stage::Button* button) {
    // Either may be missing: the indicator if the scene file has none, the button if a stored
    // index lies outside the array. The indicator then stays where it is.
    if (node == nullptr || button == nullptr)
        return;
    // The scale is read only before the first move, while it is still the scene file's own; later
    // it holds a value already corrected for some button.
    if (on == nullptr)
        scale = {node->getScaleX(), node->getScaleY()};
    if (on != button) {
        // Leaving the old parent could release the last reference to the node, so one is held
        // until the new parent has it.
        const stage::RefPtr<stage::Node> keep(node);
        node->removeFromParentAndCleanup(false);
        button->addChild(node, 1);
        on = button;
    }
    const stage::Size size = button->getContentSize();
    node->setPosition({size.width / 2, size.height / 2});
    // A child is drawn with its parent's scale on top of its own, so that is divided out: with an
    // indicator scale of 1 and a button at 0.5 the node gets 2, which shows as 1 again. The
    // button's scale must not be zero.
    node->setScale(scale.x / button->getScaleX(), scale.y / button->getScaleY());
}

namespace {

void showPicture(stage::Button* button, const std::string& frame) {
    if (button != nullptr)
        button->loadTextureNormal(frame, stage::Widget::TextureResType::Plist);
}

// Turns an index that may come from the store into a button, or null when it is past the end, so
// callers need no range check of their own.
template <std::size_t N>
stage::Button* slot(const std::array<stage::Button*, N>& buttons, unsigned index) {
    return index < N ? buttons[index] : nullptr;
}

}  // namespace

SettingsDialog* SettingsDialog::create() {
    auto* dialog = stage::makeAutoreleased<SettingsDialog>();
    dialog->init();
    return dialog;
}

SettingsDialog* SettingsDialog::openNode() {
    auto* dialog = dynamic_cast<SettingsDialog*>(SceneUtils::getInstance().openNode(SceneFile));
    // Registration happens only here; a dialog made by create() alone is not yet its own listener.
    if (dialog != nullptr)
        dialog->registerListener(dialog);
    return dialog;
}

std::string SettingsDialog::getCardBackFrame(unsigned style) {
    return "card-back-" + std::to_string(style) + ".png";
}

std::string SettingsDialog::getCardFrontFrame(unsigned style) {
    // Only the lowest bit picks the picture: styles 0 and 2 give the big icon, 1 and 3 the classic
    // one.
    return (style & 1u) == 0 ? "big-icon-K-1.png" : "classic-icon-K-1.png";
}

std::string SettingsDialog::getFlagFrame(bool english) {
    return english ? "flag-en.png" : "flag-vi.png";
}

std::string SettingsDialog::getDifficultyKey(unsigned level) {
    // Builds the caption's key from the level, so level 2 reads "difficulty_2"; each level in the
    // range needs such a key.
    return "difficulty_" + std::to_string(level);
}

unsigned SettingsDialog::shownDifficulty(unsigned stored) {
    // A stored level outside the range is replaced by the default for display; the store itself is
    // left as it was.
    return stored >= FirstDifficulty && stored <= LastDifficulty ? stored : DefaultDifficulty;
}

unsigned SettingsDialog::nextDifficulty(unsigned level) {
    // Stepping starts from the level shown, not the raw value, so after an unknown stored level
    // the player gets the one following the default. The last level wraps to the first.
    const unsigned shown = shownDifficulty(level);
    return shown == LastDifficulty ? FirstDifficulty : shown + 1;
}

bool SettingsDialog::init() {
    Dialog::init();
    DialogBackdrop::install(this);
    return true;
}

stage::Button* SettingsDialog::getAvatarButton(unsigned index) const {
    return slot(avatarButtons_, index);
}

stage::Button* SettingsDialog::getBackgroundButton(unsigned index) const {
    return slot(backgroundButtons_, index);
}

void SettingsDialog::onEnter() {
    Dialog::onEnter();
    ServiceLocator::getAnalytics()->trackScreen("Settings dialog");
    // The indicators are placed here rather than in init(), since the members must have been
    // assigned from the scene file first.
    avatarIndicator_.moveOnto(getAvatarButton(gx::get<Data<DataKey::AvatarIndex>>()));
    backgroundIndicator_.moveOnto(getBackgroundButton(gx::get<Data<DataKey::BackgroundIndex>>()));
    showCardBack();
    showCardFront();
    showRemainingCards();
    showLanguage();
    showDifficulty();
    // Both extra pages start closed on each entry: this one directly, the other inside the call to
    // the display block below.
    if (rulesPage_ != nullptr)
        rulesPage_->setVisible(false);
    showRules();
    // The callback closes the rules page when the display page opens. It may hold a plain pointer
    // to the dialog because the display block is a member and ends with it.
    display_.show([this] {
        if (rulesPage_ != nullptr)
            rulesPage_->setVisible(false);
    });
}

bool SettingsDialog::onAssignCCBMemberVariable(stage::Ref*, const std::string& name,
                                               stage::Node* node) {
    // The display block returns false for names it does not know, and the search goes on.
    if (display_.assignMember(name, node))
        return true;
    // A numbered name yields its place in the array, so one rule serves all avatar buttons. The
    // count bounds the index, which is then used without a further check.
    if (auto index = dialogs::indexInName(name, "changeAvatar", "Button", AvatarCount))
        return binding::assignMember(name, node,
                                     {binding::MemberSlot(name, avatarButtons_[*index])});
    if (auto index = dialogs::indexInName(name, "changeBackground", "Button", BackgroundCount))
        return binding::assignMember(name, node,
                                     {binding::MemberSlot(name, backgroundButtons_[*index])});
    return binding::assignMember(
        name, node,
        {LANTERRA_MEMBER(changeCardFrontStyleButton_), LANTERRA_MEMBER(changeCardBackStyleButton_),
         LANTERRA_MEMBER(showRemainingCardsButton_), LANTERRA_MEMBER(toggleLanguageButton_),
         LANTERRA_MEMBER(changeDifficultyLabel_),
         binding::MemberSlot("currentAvatarIndicator", avatarIndicator_.node),
         binding::MemberSlot("currentBackgroundIndicator", backgroundIndicator_.node),
         LANTERRA_MEMBER(textVersion_), LANTERRA_MEMBER(nodeDifficulty_),
         LANTERRA_MEMBER(rulesPage_), LANTERRA_MEMBER(rulesButton_),
         LANTERRA_MEMBER(ruleSetButton_), LANTERRA_MEMBER(instantWinsButton_),
         LANTERRA_MEMBER(firstLeadButton_), LANTERRA_MEMBER(outOnTwosButton_)});
}

bool SettingsDialog::onResolveSelector(stage::Ref*, const std::string& selector, stage::Node*) {
    if (display_.resolveSelector(selector))
        return true;
    if (auto index =
            dialogs::indexInName(selector, "onChangeAvatar", "ButtonPressed", AvatarCount)) {
        // The index is copied into the handler, since the local that holds it ends with this
        // block.
        dialogs::resolveClick([this, i = *index] { onChangeAvatarButtonPressed(i); });
        return true;
    }
    if (auto index = dialogs::indexInName(selector, "onChangeBackground", "ButtonPressed",
                                          BackgroundCount)) {
        dialogs::resolveClick([this, i = *index] { onChangeBackgroundButtonPressed(i); });
        return true;
    }
    return binding::resolveSelector(
        selector, {LANTERRA_HANDLER(SettingsDialog::onChangeCardFrontStyleButtonPressed),
                   LANTERRA_HANDLER(SettingsDialog::onChangeCardBackStyleButtonPressed),
                   LANTERRA_HANDLER(SettingsDialog::onShowRemainingCardsButtonPressed),
                   LANTERRA_HANDLER(SettingsDialog::onToggleLanguageButtonPressed),
                   LANTERRA_HANDLER(SettingsDialog::onChangeDifficultyButtonPressed),
                   LANTERRA_HANDLER(SettingsDialog::onRulesButtonPressed),
                   LANTERRA_HANDLER(SettingsDialog::onChangeRuleSetButtonPressed),
                   LANTERRA_HANDLER(SettingsDialog::onInstantWinsButtonPressed),
                   LANTERRA_HANDLER(SettingsDialog::onFirstLeadButtonPressed),
                   LANTERRA_HANDLER(SettingsDialog::onOutOnTwosButtonPressed),
                   LANTERRA_HANDLER(SettingsDialog::onBackButtonPressed)});
}

void SettingsDialog::onChangeAvatarButtonPressed(unsigned index) {
    dialogs::playClickSound();
    gx::set<Data<DataKey::AvatarIndex>>(index);
    avatarIndicator_.moveOnto(getAvatarButton(index));
}

void SettingsDialog::onChangeBackgroundButtonPressed(unsigned index) {
    dialogs::playClickSound();
    // Every background on screen follows the stored value by itself.
    gx::set<Data<DataKey::BackgroundIndex>>(index);
    backgroundIndicator_.moveOnto(getBackgroundButton(index));
}

void SettingsDialog::onChangeCardFrontStyleButtonPressed() {
    dialogs::playClickSound();
    // The faces change; the four-colour deck stays as chosen, and bits
    // without a meaning are dropped.
    const unsigned style = gx::get<Data<DataKey::CardFrontStyle>>();
    gx::set<Data<DataKey::CardFrontStyle>>((style ^ CardSprite::ClassicFaces) &
                                           (CardSprite::ClassicFaces | CardSprite::FourColourDeck));
    showCardFront();
}

void SettingsDialog::onChangeCardBackStyleButtonPressed() {
    dialogs::playClickSound();
    const unsigned style = gx::get<Data<DataKey::CardBackStyle>>();
    // The remainder wraps from the last style to the first and also brings a stored value beyond
    // the range back into it with one press.
    gx::set<Data<DataKey::CardBackStyle>>((style + 1) % CardBackStyles);
    showCardBack();
}

void SettingsDialog::onShowRemainingCardsButtonPressed() {
    dialogs::playClickSound();
    gx::getAndSet<Data<DataKey::ShowRemainingCards>>([](bool& shown) { shown = !shown; });
    showRemainingCards();
}

void SettingsDialog::onToggleLanguageButtonPressed() {
    dialogs::playClickSound();
    LanguageSwitcher& switcher = LanguageSwitcher::getInstance();
    // Any current language other than English leads to English, so the button moves between
    // exactly two.
    switcher.changeLanguage(switcher.getCurrentLanguage() == Language::English
                                ? Language::Vietnamese
                                : Language::English);
    showLanguage();
}

void SettingsDialog::onChangeDifficultyButtonPressed() {
    dialogs::playClickSound();
    gx::set<Data<DataKey::Difficulty>>(nextDifficulty(gx::get<Data<DataKey::Difficulty>>()));
    showDifficulty();
}

// The rules are stored as one code. A code that cannot be read gives the default rules, so callers
// always have a usable set.
engine::tarn::Rules SettingsDialog::getChosenRules() {
    return engine::tarn::Rules::fromCode(gx::get<Data<DataKey::MatchRules>>())
        .value_or(engine::tarn::Rules{});
}

void SettingsDialog::onRulesButtonPressed() {
    dialogs::playClickSound();
    if (rulesPage_ != nullptr)
        rulesPage_->setVisible(!rulesPage_->isVisible());
    // The display page is hidden even when this press closes the rules page; hiding a page that is
    // already closed changes nothing.
    display_.hidePage();
}

void SettingsDialog::onChangeRuleSetButtonPressed() {
    dialogs::playClickSound();
    // The whole set is read, one field changed and the whole written back, so the other rules keep
    // their values.
    engine::tarn::Rules rules = getChosenRules();
    rules.set =
        rules.isStandard() ? engine::tarn::RuleSet::Strict : engine::tarn::RuleSet::Standard;
    storeRules(rules);
}

void SettingsDialog::onInstantWinsButtonPressed() {
    toggleRule(&engine::tarn::Rules::instantWins);
}

void SettingsDialog::onFirstLeadButtonPressed() {
    toggleRule(&engine::tarn::Rules::firstLead3s);
}

void SettingsDialog::onOutOnTwosButtonPressed() {
    toggleRule(&engine::tarn::Rules::outOnTwos);
}

// The pointer to member lets the three on/off rules share one path: read the set, flip the field
// named by the caller, store it. If the stored code was unreadable, the flip applies to the
// defaults, which are then saved.
void SettingsDialog::toggleRule(bool engine::tarn::Rules::*rule) {
    dialogs::playClickSound();
    engine::tarn::Rules rules = getChosenRules();
    rules.*rule = !(rules.*rule);
    storeRules(rules);
}

void SettingsDialog::storeRules(const engine::tarn::Rules& rules) {
    // The store comes first, because the captions are drawn from the stored code and would
    // otherwise show the old rules.
    gx::set<Data<DataKey::MatchRules>>(rules.code());
    showRules();
}

void SettingsDialog::showRules() {
    const engine::tarn::Rules rules = getChosenRules();
    auto show = [](MultilingualButton* button, const char* key) {
        if (button != nullptr)
            button->setKey(key);
    };
    show(ruleSetButton_, rules.isStandard() ? "rules_standard" : "rules_strict");
    show(instantWinsButton_, rules.instantWins ? "option_on" : "option_off");
    show(firstLeadButton_, rules.firstLead3s ? "option_on" : "option_off");
    show(outOnTwosButton_, rules.outOnTwos ? "option_on" : "option_off");
}

void SettingsDialog::onBackButtonPressed() {
    dialogs::playClickSound();
    hide();
}

void SettingsDialog::describeForDump(nlohmann::json& entry) const {
    // These are the picture names last chosen by the show methods, so they are up to date only
    // once the scene has been entered.
    entry["cardFront"] = cardFrontFrame_;
    entry["cardBack"] = cardBackFrame_;
    entry["flag"] = flagFrame_;
    display_.describeForDump(entry);
}

void SettingsDialog::showCardFront() {
    // The name is kept even when the button is missing, so the dump still reports the choice.
    cardFrontFrame_ = getCardFrontFrame(gx::get<Data<DataKey::CardFrontStyle>>());
    showPicture(changeCardFrontStyleButton_, cardFrontFrame_);
}

void SettingsDialog::showCardBack() {
    // A stored style without a picture shows the first one.
    const unsigned style = gx::get<Data<DataKey::CardBackStyle>>();
    cardBackFrame_ = getCardBackFrame(style < CardBackStyles ? style : 0);
    showPicture(changeCardBackStyleButton_, cardBackFrame_);
}

void SettingsDialog::showRemainingCards() {
    if (showRemainingCardsButton_ != nullptr)
        showRemainingCardsButton_->setKey(
            gx::get<Data<DataKey::ShowRemainingCards>>() ? "option_on" : "option_off");
}

void SettingsDialog::showLanguage() {
    // The flag comes from the language now in use, asked of the switcher, so it is right after a
    // change as well as on entry.
    flagFrame_ =
        getFlagFrame(LanguageSwitcher::getInstance().getCurrentLanguage() == Language::English);
    showPicture(toggleLanguageButton_, flagFrame_);
}

void SettingsDialog::showDifficulty() {
    // An unknown stored level appears here as the default, the same level from which the next
    // press steps on.
    if (changeDifficultyLabel_ != nullptr)
        changeDifficultyLabel_->setKey(
            getDifficultyKey(shownDifficulty(gx::get<Data<DataKey::Difficulty>>())));
}

}  // namespace lanterra
