#pragma once
// The settings dialog's block of how the game is shown: full screen and the
// pace of the table's animations on a page of their own over the right
// half, and the four-colour deck (green clubs, blue diamonds) beside the
// card faces. Every choice is stored as soon as it is made; the stored
// full-screen value is what the window follows.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace stage {
class Node;
}

namespace lanterra {

class MultilingualButton;

class DisplaySettings {
public:
    // Takes "displayPage", "displayButton", "fullScreenButton",
    // "animationSpeedButton" and "fourColourButton"; false for other names.
    bool assignMember(const std::string& name, stage::Node* node);
    // Resolves the handlers below by name; false for other selectors.
    bool resolveSelector(const std::string& selector);
    // Shows the stored choices with the page closed; `pageOpened` runs when
    // the page opens, so the dialog can close what lies in its place.
    void show(std::function<void()> pageOpened);
    void hidePage();

    void onDisplayButtonPressed();
    void onFullScreenButtonPressed();
    void onAnimationSpeedButtonPressed();
    void onFourColourButtonPressed();
    // "fullScreen", "animationSpeed" (its key) and "fourColour".
    void describeForDump(nlohmann::json& entry) const;

private:
    void showChoices();

    stage::Node* page_ = nullptr;
    MultilingualButton* displayButton_ = nullptr;
    MultilingualButton* fullScreenButton_ = nullptr;
    MultilingualButton* animationSpeedButton_ = nullptr;
    MultilingualButton* fourColourButton_ = nullptr;
    std::function<void()> pageOpened_;
};

}  // namespace lanterra
