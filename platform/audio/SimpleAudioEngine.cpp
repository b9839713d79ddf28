/*
 * Plays music and sound effects through SDL_mixer. Loading and playing go through open(), which
 * brings the device up on first use and remembers the outcome; the other controls do nothing while
 * it is closed. Effects take one path: playEffect() asks chunk() for a decoded buffer, which comes
 * from the cache, from disk or from resampled(), and then starts it on a free mixer channel. The
 * mixer reads those buffers while it plays, so playback is halted before they are freed.
 */
#include "platform/audio/SimpleAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/core/base/Log.h"
#include "platform/files/FileUtils.h"

namespace stage {
namespace {

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // SDL picks its audio driver here, so SDL_AUDIODRIVER must be set before this call.
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // Undoes the initialisation above, so that a second attempt can start with another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// A copy of a 16-bit chunk played `pitch` times faster (linear interpolation).
Mix_Chunk* resampled(const Mix_Chunk* source, float pitch) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may have opened with another rate or channel count than requested, and chunks are
    // decoded to the actual format, so that is what counts here.
    Mix_QuerySpec(&frequency, &format, &channels);
    if (format != AUDIO_S16SYS || channels <= 0) {
        return nullptr;
    }
    const auto* in = reinterpret_cast<const Sint16*>(source->abuf);
    const std::size_t frames = source->alen / sizeof(Sint16) / static_cast<std::size_t>(channels);
    const auto outFrames = static_cast<std::size_t>(frames / pitch);
    if (outFrames < 2) {
        return nullptr;
    }
    auto* out = static_cast<Sint16*>(SDL_malloc(outFrames * channels * sizeof(Sint16)));
    for (std::size_t f = 0; f < outFrames; ++f) {
        // Samples are interleaved, so frame i starts at i * channels. At pitch 1.5, output frame 3
        // falls at position 4.5: i is 4, t is 0.5, and the result lies midway between source
        // frames 4 and 5.
        const float position = f * pitch;
        const auto i = std::min(static_cast<std::size_t>(position), frames - 2);
        const float t = position - static_cast<float>(i);
        for (int c = 0; c < channels; ++c) {
            const float a = in[i * channels + c], b = in[(i + 1) * channels + c];
            out[f * channels + c] = static_cast<Sint16>(a + (b - a) * t);
        }
    }
    // The chunk only borrows the buffer: Mix_FreeChunk() will not release it, so whoever frees a
    // resampled chunk must also call SDL_free() on abuf.
    return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(out),
                             static_cast<Uint32>(outFrames * channels * sizeof(Sint16)));
}

}  // namespace

SimpleAudioEngine& SimpleAudioEngine::getInstance() {
    static SimpleAudioEngine engine;
    return engine;
}

SimpleAudioEngine::~SimpleAudioEngine() {
    close();
}

bool SimpleAudioEngine::open() {
    // A failure is remembered as well, so later calls do not try the device again.
    if (tried_) {
        return open_;
    }
    tried_ = true;
    if (std::getenv("SDL_AUDIODRIVER") == nullptr && !FileUtils::fileSize("/dev/snd") &&
        ::access("/dev/snd", F_OK) != 0) {
        // No sound card at all: skip straight to silence, without ALSA's complaints.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    open_ = openDevice();
    if (!open_) {
        Log::printf(LogLevel::Info, "stage", "no sound device (%s); playing silently",
                    Mix_GetError());
        // Replaces even a driver set in the environment, since that one has just failed.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        open_ = openDevice();
    }
    if (open_) {
        const char* name = SDL_GetCurrentAudioDriver();
        driver_ = name ? name : "";
        // At most 32 effects sound at once; with all channels busy, playEffect() returns 0.
        Mix_AllocateChannels(32);
    }
    return open_;
}

void SimpleAudioEngine::close() {
    if (!open_) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [key, c] : chunks_) {
        // A key of 100 marks a chunk loaded by SDL_mixer, which owns its samples; every other
        // pitch came from resampled() and needs its buffer freed here.
        if (key.second != 100) {
            SDL_free(c->abuf);
        }
        Mix_FreeChunk(c);
    }
    chunks_.clear();
    if (music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    // Lets the next open() try the device afresh.
    tried_ = false;
}

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& file) {
    if (!open() || file == musicFile_) {
        return;
    }
    const std::string path = FileUtils::getInstance().fullPathForFilename(file);
    // The new music is loaded before the old is released, so a file that fails to load leaves the
    // current music playing.
    Mix_Music* music = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
    if (music == nullptr) {
        Log::printf(LogLevel::Warning, "stage", "music %s unusable", file.c_str());
        return;
    }
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
    }
    music_ = music;
    musicFile_ = file;
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    preloadBackgroundMusic(file);
    // After a failed load musicFile_ still names the previous music, which must not start in place
    // of the requested one.
    if (music_ && file == musicFile_) {
        // Applies a volume that may have been set before the device was open; 0.5 becomes 64 of
        // 128.
        Mix_VolumeMusic(static_cast<int>(musicVolume_ * MIX_MAX_VOLUME));
        Mix_PlayMusic(music_, loop ? -1 : 1);
    }
}

void SimpleAudioEngine::stopBackgroundMusic() {
    if (open_) {
        Mix_HaltMusic();
    }
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    if (open_) {
        Mix_PauseMusic();
    }
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    if (open_) {
        Mix_ResumeMusic();
    }
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const {
    // SDL_mixer counts paused music as playing, hence the second test.
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) {
        Mix_VolumeMusic(static_cast<int>(musicVolume_ * MIX_MAX_VOLUME));
    }
}

Mix_Chunk* SimpleAudioEngine::chunk(const std::string& file, float pitch) {
    if (!open()) {
        return nullptr;
    }
    // Pitch is rounded to hundredths so that nearly equal values share one cache entry: 1.004
    // gives 100, and 0.1 is raised to 25.
    const int hundredths = std::clamp(static_cast<int>(std::lround(pitch * 100)), 25, 400);
    auto key = std::make_pair(file, hundredths);
    if (auto it = chunks_.find(key); it != chunks_.end()) {
        return it->second;
    }
    Mix_Chunk* made = nullptr;
    if (hundredths == 100) {
        const std::string path = FileUtils::getInstance().fullPathForFilename(file);
        made = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    } else if (Mix_Chunk* plain = chunk(file, 1.0f)) {
        made = resampled(plain, hundredths / 100.0f);
    }
    if (made == nullptr) {
        Log::printf(LogLevel::Warning, "stage", "effect %s unusable", file.c_str());
        // Failures are not cached, so the next request tries again.
        return nullptr;
    }
    chunks_[key] = made;
    return made;
}

void SimpleAudioEngine::preloadEffect(const std::string& file) {
    chunk(file, 1.0f);
}

void SimpleAudioEngine::unloadEffect(const std::string& file) {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (it->first.first == file) {
            // Stops all effects, not just this one, so that no channel still reads the buffer
            // about to be freed. The loop goes on to remove every cached pitch of the file.
            Mix_HaltChannel(-1);
            if (it->first.second != 100) {
                SDL_free(it->second->abuf);
            }
            Mix_FreeChunk(it->second);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

unsigned SimpleAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                       float gain) {
    Mix_Chunk* c = chunk(file, pitch);
    if (c == nullptr) {
        return 0;
    }
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) {
        return 0;
    }
    // A channel keeps its volume from the previous effect, so it is set on each play. The product
    // is clamped: gain 2 at effects volume 0.5 gives full volume.
    Mix_Volume(channel,
               static_cast<int>(std::clamp(gain * effectsVolume_, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // The centre gives 127 on both sides, and pan -1 gives 254 left and 0 right.
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(127 * (1 - p))),
                   static_cast<Uint8>(std::lround(127 * (1 + p))));
    // Channel 0 becomes handle 1, which leaves 0 free to mean failure.
    return static_cast<unsigned>(channel) + 1;
}

void SimpleAudioEngine::stopEffect(unsigned handle) {
    // Handle 0 must be ignored: it would turn into channel -1, which halts every channel.
    if (open_ && handle > 0) {
        Mix_HaltChannel(static_cast<int>(handle) - 1);
    }
}

void SimpleAudioEngine::stopAllEffects() {
    if (open_) {
        Mix_HaltChannel(-1);
    }
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
    // Effects already playing keep their volume; only later playEffect() calls use the new one.
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void SimpleAudioEngine::pauseAll() {
    if (open_) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    }
}

void SimpleAudioEngine::resumeAll() {
    if (open_) {
        Mix_Resume(-1);
        // Also resumes music that was paused on its own through pauseBackgroundMusic().
        Mix_ResumeMusic();
    }
}

}  // namespace stage
