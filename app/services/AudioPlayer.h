#pragma once
// The part of the engine's audio player the sound service drives. The game
// plays through EngineAudioPlayer; tests listen in with one of their own.
#include <string>

namespace lanterra {

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void playEffect(const std::string& file, bool loop, float pitch, float pan,
                            float gain) = 0;
    virtual void stopAllEffects() = 0;
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void preloadBackgroundMusic(const std::string& file) = 0;
};

}  // namespace lanterra
