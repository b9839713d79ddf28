#pragma once
// Silence, for a registry asked for audio before any was registered: both
// switches read off and nothing plays.
#include "app/services/AudioInterface.h"

namespace lanterra {

class NullAudio : public AudioInterface {
public:
    bool isSoundEffectEnabled() const override { return false; }
    void setSoundEffectEnabled(bool) override {}
    void playSoundEffect(SoundEffect) override {}
    void playRandomSoundEffectInList(const std::vector<SoundEffect>&) override {}
    void stopAllSoundEffects() override {}
    bool isBackgroundMusicEnabled() const override { return false; }
    void setBackgroundMusicEnabled(bool) override {}
    void playBackgroundMusic(BackgroundMusic) override {}
    void stopBackgroundMusic() override {}
    void pauseBackgroundMusic() override {}
    void resumeBackgroundMusic() override {}
    void pause() override {}
    void resume() override {}
    void preloadSoundEffect(const std::string&) override {}
    void preloadBackgroundMusic(const std::string&) override {}
};

}  // namespace lanterra
