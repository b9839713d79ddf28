#pragma once

#include <filesystem>
#include <string>

namespace assets {

// Decodes sounds the way the game will: through SDL_mixer. Without a sound
// card the dummy audio driver is used, so the probe runs on any machine.
class SoundProbe {
public:
    SoundProbe();
    ~SoundProbe();
    SoundProbe(const SoundProbe&) = delete;
    SoundProbe& operator=(const SoundProbe&) = delete;

    bool ready() const { return ready_; }
    const std::string& error() const { return error_; }

    // Decodes a whole effect; `seconds` is its length.
    bool decodeEffect(const std::filesystem::path& file, double& seconds, std::string& why);
    // Opens a music stream; `seconds` is its length as the decoder reports it.
    bool openMusic(const std::filesystem::path& file, double& seconds, std::string& why);

private:
    bool ready_ = false;
    std::string error_;
    int frequency_ = 0;
    int channels_ = 0;
};

}  // namespace assets
