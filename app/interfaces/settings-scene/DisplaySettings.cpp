/*
 * Handles the display choices for the settings dialog, which passes on member names and selectors
 * from its scene file. Each choice handler writes the stored value and then refreshes the button
 * captions from the store, so the captions show what was saved and no second copy of a choice is
 * kept here. Showing the block closes its page and remembers the callback that runs when the
 * player opens it.
 */
#include "app/interfaces/settings-scene/DisplaySettings.h"

#include <nlohmann/json.hpp>

#include "app/common/dialogs/DialogWidgets.h"
#include "app/components/AnimationSpeed.h"
#include "app/components/DataKey.h"
#include "app/interfaces/game-scene/cards/CardSprite.h"
#include "app/widgets/MultilingualButton.h"
#include "app/widgets/SceneBinding.h"
#include "gx/data/Data.h"

namespace lanterra {
namespace {

// A button missing from the scene file is passed over; the choice itself still works.
void showKey(MultilingualButton* button, const std::string& key) {
    if (button != nullptr)
        button->setKey(key);
}

// The style value is a set of bits, so only the four-colour bit is tested and the others are
// ignored.
bool fourColours() {
    return (gx::get<Data<DataKey::CardFrontStyle>>() & CardSprite::FourColourDeck) != 0;
}

}  // namespace

bool DisplaySettings::assignMember(const std::string& name, stage::Node* node) {
    return binding::assignMember(
        name, node,
        {binding::MemberSlot("displayPage", page_), LANTERRA_MEMBER(displayButton_),
         LANTERRA_MEMBER(fullScreenButton_), LANTERRA_MEMBER(animationSpeedButton_),
         LANTERRA_MEMBER(fourColourButton_)});
}

bool DisplaySettings::resolveSelector(const std::string& selector) {
    return binding::resolveSelector(
        selector, {LANTERRA_HANDLER(DisplaySettings::onDisplayButtonPressed),
                   LANTERRA_HANDLER(DisplaySettings::onFullScreenButtonPressed),
                   LANTERRA_HANDLER(DisplaySettings::onAnimationSpeedButtonPressed),
                   LANTERRA_HANDLER(DisplaySettings::onFourColourButtonPressed)});
}

void DisplaySettings::show(std::function<void()> pageOpened) {
    pageOpened_ = std::move(pageOpened);
    hidePage();
    showChoices();
}

void DisplaySettings::hidePage() {
    if (page_ != nullptr)
        page_->setVisible(false);
}

void DisplaySettings::onDisplayButtonPressed() {
    dialogs::playClickSound();
    if (page_ == nullptr)
        return;
    page_->setVisible(!page_->isVisible());
    // The callback runs only when the press has opened the page, not when it has closed it.
    if (page_->isVisible() && pageOpened_)
        pageOpened_();
}

void DisplaySettings::onFullScreenButtonPressed() {
    dialogs::playClickSound();
    gx::getAndSet<Data<DataKey::FullScreen>>([](bool& full) { full = !full; });
    showChoices();
}

void DisplaySettings::onAnimationSpeedButtonPressed() {
    dialogs::playClickSound();
    // The step starts from the stored speed, not from the caption on the button.
    AnimationSpeed::store(AnimationSpeed::next(AnimationSpeed::stored()));
    showChoices();
}

void DisplaySettings::onFourColourButtonPressed() {
    dialogs::playClickSound();
    // Every card on screen follows the stored style by itself.
    gx::set<Data<DataKey::CardFrontStyle>>(gx::get<Data<DataKey::CardFrontStyle>>() ^
                                           CardSprite::FourColourDeck);
    showChoices();
}

void DisplaySettings::describeForDump(nlohmann::json& entry) const {
    entry["fullScreen"] = gx::get<Data<DataKey::FullScreen>>();
    entry["animationSpeed"] = AnimationSpeed::key(AnimationSpeed::stored());
    entry["fourColour"] = fourColours();
}

void DisplaySettings::showChoices() {
    // All three captions are set each time, whichever choice has changed.
    showKey(fullScreenButton_, gx::get<Data<DataKey::FullScreen>>() ? "option_on" : "option_off");
    showKey(animationSpeedButton_, AnimationSpeed::key(AnimationSpeed::stored()));
    showKey(fourColourButton_,
            fourColours() ? "settings_dialog_four_colours" : "settings_dialog_two_colours");
}

}  // namespace lanterra
