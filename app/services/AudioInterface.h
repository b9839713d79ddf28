#pragma once
// The sound service: effects by number and the background music, each
// with its switch in the player's settings.
#include <string>
#include <vector>

#include "app/services/SoundEffect.h"

namespace lanterra {

class AudioInterface {
public:
    virtual ~AudioInterface() = default;
    virtual bool isSoundEffectEnabled() const = 0;
    virtual void setSoundEffectEnabled(bool enabled) = 0;
    virtual void playSoundEffect(SoundEffect effect) = 0;
    virtual void playRandomSoundEffectInList(const std::vector<SoundEffect>& effects) = 0;
    virtual void stopAllSoundEffects() = 0;
    virtual bool isBackgroundMusicEnabled() const = 0;
    virtual void setBackgroundMusicEnabled(bool enabled) = 0;
    virtual void playBackgroundMusic(BackgroundMusic music) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    // The application leaving and coming back to the screen.
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void preloadSoundEffect(const std::string& file) = 0;
    virtual void preloadBackgroundMusic(const std::string& file) = 0;
};

}  // namespace lanterra
