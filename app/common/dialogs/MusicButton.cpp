/*
 * Connects the button's on and off state to the background music setting of the audio interface.
 */
#include "app/common/dialogs/MusicButton.h"

#include "app/services/AudioInterface.h"

namespace lanterra {

bool MusicButton::isOn(const AudioInterface& audio) const {
    return audio.isBackgroundMusicEnabled();
}

void MusicButton::setOn(AudioInterface& audio, bool on) const {
    audio.setBackgroundMusicEnabled(on);
}

}  // namespace lanterra
