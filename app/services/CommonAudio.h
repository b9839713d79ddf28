#pragma once
// The game's sound service. The two switches live in the player's settings
// (SoundEnabled, MusicEnabled). The music's started flag tells a music never
// played in this run (switching music on starts it) from a paused one
// (switching it on resumes it). The deal and your-turn effects vary their
// pitch, pan and gain at random so a long deal does not sound mechanical.
#include <memory>
#include <optional>
#include <random>

#include "app/services/AudioInterface.h"
#include "app/services/AudioPlayer.h"

namespace lanterra {

class CommonAudio : public AudioInterface {
public:
    static constexpr float InitialMusicVolume = 0.4f;
    static constexpr float MusicVolume = 0.5f;

    // How one effect is played.
    struct Playback {
        std::string file;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
    };
    // Draws the random parts from `random` (32-bit outputs scaled into [0, 1));
    // nothing for a number that is no effect.
    static std::optional<Playback> playbackOf(SoundEffect effect, std::mt19937& random);

    // Without a player: the engine's.
    explicit CommonAudio(std::unique_ptr<AudioPlayer> player = nullptr);

    bool isSoundEffectEnabled() const override;
    void setSoundEffectEnabled(bool enabled) override;
    void playSoundEffect(SoundEffect effect) override;
    void playRandomSoundEffectInList(const std::vector<SoundEffect>& effects) override;
    void stopAllSoundEffects() override;
    bool isBackgroundMusicEnabled() const override;
    void setBackgroundMusicEnabled(bool enabled) override;
    void playBackgroundMusic(BackgroundMusic music) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void pause() override;
    void resume() override;
    void preloadSoundEffect(const std::string& file) override;
    void preloadBackgroundMusic(const std::string& file) override;

    bool isMusicStarted() const { return musicStarted_; }

private:
    std::unique_ptr<AudioPlayer> player_;
    BackgroundMusic currentMusic_ = BackgroundMusic::Main;
    bool musicStarted_ = false;
};

}  // namespace lanterra
