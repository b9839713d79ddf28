/*
 * Sits between the game and an AudioPlayer: requests to play are checked against the player's
 * switches, turned from a number into a file and passed on. An effect goes from playSoundEffect
 * through playbackOf, which adds any random pitch, pan and gain, to the player. Music requests
 * also leave currentMusic_ and musicStarted_ behind, which setBackgroundMusicEnabled later reads
 * to choose between resuming and starting.
 */
#include "app/services/CommonAudio.h"

#include <cmath>
#include <cstdlib>

#include "app/components/DataKey.h"
#include "app/services/EngineAudioPlayer.h"
#include "gx/data/Data.h"
#include "platform/core/base/Log.h"
#include "platform/core/base/Random.h"

namespace lanterra {

namespace {

struct Range {
    float low;
    float high;
};

constexpr Range DealPitch{0.7f, 1.5f};
constexpr Range DealPan{-0.2f, 0.2f};
constexpr Range LoudGain{1.2f, 1.5f};

// A uniform draw from [low, high) out of one 32-bit output.
float draw(std::mt19937& random, Range range) {
    // Dividing by 2 to the 32nd keeps the result below 1: an output of 2147483648 gives 0.5, which
    // for DealPitch becomes 0.7 + 0.8 * 0.5 = 1.1.
    const double unit = static_cast<double>(random()) / 4294967296.0;
    const auto value = static_cast<float>(range.low + (range.high - range.low) * unit);
    // Rounding to float must not reach the open end.
    return value < range.high ? value : std::nextafter(range.high, range.low);
}

}  // namespace

std::optional<CommonAudio::Playback> CommonAudio::playbackOf(SoundEffect effect,
                                                             std::mt19937& random) {
    const char* file = getSoundEffectFile(effect);
    if (file == nullptr) {
        return std::nullopt;
    }
    Playback playback{file};
    if (effect == SoundEffect::YourTurn) {
        playback.gain = draw(random, LoudGain);
    } else if (effect == SoundEffect::DealCard) {
        // Separate statements fix the order pitch, pan, gain, so the same generator state gives
        // the same playback.
        playback.pitch = draw(random, DealPitch);
        playback.pan = draw(random, DealPan);
        playback.gain = draw(random, LoudGain);
    }
    return playback;
}

CommonAudio::CommonAudio(std::unique_ptr<AudioPlayer> player)
    : player_(player ? std::move(player) : std::make_unique<EngineAudioPlayer>()) {
    // The argument may have been moved from by now, so the body uses player_.
    player_->setBackgroundMusicVolume(InitialMusicVolume);
}

bool CommonAudio::isSoundEffectEnabled() const {
    return gx::get<Data<DataKey::SoundEnabled>>();
}

void CommonAudio::setSoundEffectEnabled(bool enabled) {
    gx::set<Data<DataKey::SoundEnabled>>(enabled);
    // playSoundEffect only blocks new effects; those already sounding have to be stopped here.
    if (!enabled) {
        stopAllSoundEffects();
    }
}

void CommonAudio::playSoundEffect(SoundEffect effect) {
    if (!isSoundEffectEnabled()) {
        return;
    }
    const auto playback = playbackOf(effect, stage::Random::engine());
    if (!playback) {
        STAGE_ASSERT_FAIL();
        return;
    }
    player_->playEffect(playback->file, false, playback->pitch, playback->pan, playback->gain);
}

void CommonAudio::playRandomSoundEffectInList(const std::vector<SoundEffect>& effects) {
    if (effects.empty()) {
        return;
    }
    // The remainder is a valid index, as 7 % 3 gives 2; the check above keeps the divisor from
    // being zero.
    playSoundEffect(effects[arc4random() % effects.size()]);
}

void CommonAudio::stopAllSoundEffects() {
    player_->stopAllEffects();
}

bool CommonAudio::isBackgroundMusicEnabled() const {
    return gx::get<Data<DataKey::MusicEnabled>>();
}

// Switching off pauses rather than stops, so switching on can resume the track. If none was
// started yet, switching on plays currentMusic_: the last one asked for while music was off, or
// Main.
void CommonAudio::setBackgroundMusicEnabled(bool enabled) {
    gx::set<Data<DataKey::MusicEnabled>>(enabled);
    if (!enabled) {
        pauseBackgroundMusic();
    } else if (musicStarted_) {
        resumeBackgroundMusic();
    } else {
        playBackgroundMusic(currentMusic_);
    }
}

void CommonAudio::playBackgroundMusic(BackgroundMusic music) {
    // Recorded before the switch is checked, so a request made while music is off is remembered.
    currentMusic_ = music;
    if (!isBackgroundMusicEnabled()) {
        return;
    }
    const char* file = getBackgroundMusicFile(music);
    if (file == nullptr) {
        STAGE_ASSERT_FAIL();
        return;
    }
    musicStarted_ = true;
    // Music already playing is left alone, so a repeated request does not restart it.
    if (!player_->isBackgroundMusicPlaying()) {
        player_->setBackgroundMusicVolume(MusicVolume);
        player_->playBackgroundMusic(file, true);
    }
}

void CommonAudio::stopBackgroundMusic() {
    player_->stopBackgroundMusic();
}

void CommonAudio::pauseBackgroundMusic() {
    player_->pauseBackgroundMusic();
}

void CommonAudio::resumeBackgroundMusic() {
    player_->resumeBackgroundMusic();
}

void CommonAudio::pause() {
    pauseBackgroundMusic();
    stopAllSoundEffects();
}

void CommonAudio::resume() {
    // Music alone comes back, as pause() stops effects outright; checking the switch keeps music
    // silent if the player turned it off.
    if (isBackgroundMusicEnabled()) {
        resumeBackgroundMusic();
    }
}

void CommonAudio::preloadSoundEffect(const std::string& file) {
    player_->preloadEffect(file);
}

void CommonAudio::preloadBackgroundMusic(const std::string& file) {
    player_->preloadBackgroundMusic(file);
}

}  // namespace lanterra
