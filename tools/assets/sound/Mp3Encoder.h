#pragma once

#include <filesystem>

#include "sound/Pcm.h"

namespace assets {

// Encodes with LAME and writes the LAME tag (encoder delay and padding), so
// gapless decoders such as mpg123 under SDL_mixer play exactly the samples
// given: the music loop then repeats without a gap.
class Mp3Encoder {
public:
    // Throws std::runtime_error when encoding or writing fails.
    static void write(const Pcm& pcm, const std::filesystem::path& file, int kbps);
};

}  // namespace assets
