/*
 * Flips one stored audio setting per press and redraws the button from it. The subclass supplies
 * the setting, the pictures and the analytics category through virtual methods, while onPressed
 * and onEnter drive them.
 */
#include "app/common/dialogs/AudioSwitchButton.h"

#include "app/common/dialogs/DialogWidgets.h"
#include "app/services/ServiceLocator.h"

namespace lanterra {
namespace {

// The analytics event of a switch has no label and no value.
constexpr float NoValue = -1;

}  // namespace

bool AudioSwitchButton::init() {
    if (!Button::init())
        return false;
    addClickEventListener([this](stage::Ref*) { onPressed(); });
    return true;
}

void AudioSwitchButton::onEnter() {
    Button::onEnter();
    // The setting may have changed while the button was off screen.
    updateIcon();
}

void AudioSwitchButton::onPressed() {
    dialogs::playClickSound();
    AudioInterface& audio = *ServiceLocator::getAudio();
    // Read before the switch, since the event names the change: a sound that was on reports
    // "Disabled".
    const bool wasOn = isOn(audio);
    setOn(audio, !wasOn);
    updateIcon();
    ServiceLocator::getAnalytics()->trackEvent(category(), wasOn ? "Disabled" : "Enabled", "",
                                               NoValue);
}

void AudioSwitchButton::describeForDump(nlohmann::json& entry) const {
    entry["on"] = isOn(*ServiceLocator::getAudio());
}

void AudioSwitchButton::updateIcon() {
    loadTextureNormal(isOn(*ServiceLocator::getAudio()) ? onFrame() : offFrame(),
                      TextureResType::Plist);
}

}  // namespace lanterra
