/*
 * Connects the shared switch button to the audio service's sound effect setting, keeping no copy
 * here.
 */
#include "app/common/dialogs/SoundButton.h"

#include "app/services/AudioInterface.h"

namespace lanterra {

bool SoundButton::isOn(const AudioInterface& audio) const {
    return audio.isSoundEffectEnabled();
}

void SoundButton::setOn(AudioInterface& audio, bool on) const {
    audio.setSoundEffectEnabled(on);
}

}  // namespace lanterra
