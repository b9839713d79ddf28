/*
 * Declares the AudioPlayer that CommonAudio creates for itself when it is given none.
 */
#pragma once
// The engine's simple audio player (SDL_mixer) behind the sound service.
#include "app/services/AudioPlayer.h"

namespace lanterra {

// Has no fields of its own: volume and playing state belong to the engine's instance, so two of
// these objects would act on the same music.
class EngineAudioPlayer : public AudioPlayer {
public:
    void setBackgroundMusicVolume(float volume) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    bool isBackgroundMusicPlaying() const override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void stopBackgroundMusic() override;
    void playEffect(const std::string& file, bool loop, float pitch, float pan,
                    float gain) override;
    void stopAllEffects() override;
    void preloadEffect(const std::string& file) override;
    void preloadBackgroundMusic(const std::string& file) override;
};

}  // namespace lanterra
