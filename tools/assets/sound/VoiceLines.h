#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/Recipes.h"
#include "sound/Pcm.h"

namespace assets {

// The table's spoken lines, synthesised by espeak-ng's Vietnamese voices and
// polished: silence trimmed, harshness softened, a little room added and the
// levels matched; each line has its own voice, pitch and tempo in the recipe.
class VoiceLines {
public:
    // Writes "<file>.mp3" for every voice line into `folder`; throws
    // std::runtime_error when espeak-ng or a voice is unavailable.
    static void write(const Recipes& recipes, const std::filesystem::path& folder);

    // One line as samples at espeak-ng's own rate.
    static Pcm speak(const std::string& text, const std::string& voice, int pitch, int rate,
                     int range);

private:
    static void polish(Pcm& pcm, double level);
};

}  // namespace assets
