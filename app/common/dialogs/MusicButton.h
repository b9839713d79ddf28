#pragma once
// Switches the background music on and off (scene-file class "MusicButton").
#include "app/common/dialogs/AudioSwitchButton.h"

namespace lanterra {

class MusicButton : public AudioSwitchButton {
public:
    static MusicButton* create() { return make<MusicButton>(); }

protected:
    bool isOn(const AudioInterface& audio) const override;
    void setOn(AudioInterface& audio, bool on) const override;
    const char* category() const override { return "Music button"; }
    const char* onFrame() const override { return "btn-music-on.png"; }
    const char* offFrame() const override { return "btn-music-off.png"; }
};

}  // namespace lanterra
