#pragma once
// Switches the sound effects on and off (scene-file class "SoundButton").
#include "app/common/dialogs/AudioSwitchButton.h"

namespace lanterra {

class SoundButton : public AudioSwitchButton {
public:
    static SoundButton* create() { return make<SoundButton>(); }

protected:
    bool isOn(const AudioInterface& audio) const override;
    void setOn(AudioInterface& audio, bool on) const override;
    const char* category() const override { return "Sound button"; }
    const char* onFrame() const override { return "btn-sound-on.png"; }
    const char* offFrame() const override { return "btn-sound-off.png"; }
};

}  // namespace lanterra
