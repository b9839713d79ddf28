#pragma once
// The simple audio player over SDL_mixer: one background music with loop
// and volume, and effects (preloaded and kept by file) with pitch, pan and
// gain. When no sound device can be opened it falls back to SDL's dummy
// driver, so everything still runs, silently. Main thread only.
#include <map>
#include <string>
#include <utility>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace stage {

class SimpleAudioEngine {
public:
    static SimpleAudioEngine& getInstance();
    ~SimpleAudioEngine();

    // Opens the device on first use; false only when even the dummy driver fails.
    bool open();
    bool isOpen() const { return open_; }
    const std::string& getDriverName() const { return driver_; }

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // A handle for stopEffect, or 0 when the effect cannot be played.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f);
    void stopEffect(unsigned handle);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }
    void pauseAll();
    void resumeAll();
    void close();

private:
    SimpleAudioEngine() = default;
    Mix_Chunk* chunk(const std::string& file, float pitch);

    bool open_ = false;
    bool tried_ = false;
    std::string driver_;
    Mix_Music* music_ = nullptr;
    std::string musicFile_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    // Decoded effects by file and pitch (in hundredths); pitch is applied by resampling.
    std::map<std::pair<std::string, int>, Mix_Chunk*> chunks_;
};

}  // namespace stage
