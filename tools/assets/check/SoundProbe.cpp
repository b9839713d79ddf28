/*
 * Opens SDL's mixer for the lifetime of a `SoundProbe` and uses it to load sounds and measure
 * their length. Callers must see `ready()` return true before decoding, because the length
 * calculation depends on the output format queried in the constructor.
 */
#include "check/SoundProbe.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace assets {

namespace {

bool openMixer(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("audio start failed: ") + SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("mixer start failed: ") + Mix_GetError();
        // Undoes the successful audio start, so a failed attempt leaves nothing open. The
        // constructor can then try again, and the destructor can return early when the probe is
        // not ready.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

SoundProbe::SoundProbe() {
    // Decoding needs no sound card: a machine without one falls back to the dummy driver.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!openMixer(error_)) {
        // The last argument 1 replaces a driver already named in the environment, which the first
        // call with 0 had left alone.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!openMixer(error_))
            return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &channels_);
    ready_ = true;
}

SoundProbe::~SoundProbe() {
    if (!ready_)
        return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundProbe::decodeEffect(const std::filesystem::path& file, double& seconds,
                              std::string& why) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        why = Mix_GetError();
        return false;
    }
    // The chunk holds the whole sound converted to the mixer's 16-bit format.
    seconds = static_cast<double>(chunk->alen) / (2.0 * channels_ * frequency_);
    Mix_FreeChunk(chunk);
    if (seconds <= 0)
        why = "decodes to no samples";
    return seconds > 0;
}

bool SoundProbe::openMusic(const std::filesystem::path& file, double& seconds, std::string& why) {
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music) {
        why = Mix_GetError();
        return false;
    }
    seconds = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    // `Mix_MusicDuration` returns a negative value when it cannot tell the length, so that case
    // fails here too.
    if (seconds <= 0)
        why = "reports no length";
    return seconds > 0;
}

}  // namespace assets
