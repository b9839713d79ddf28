#pragma once

#include <filesystem>

#include "core/Recipes.h"
#include "sound/Pcm.h"

namespace assets {

// The background music: a calm lounge loop (pad, electric-piano arpeggio,
// bass, a pentatonic melody and a soft shaker) over the recipe's chords.
// Notes that ring past the end are mixed back into the start, so the loop
// is continuous across its seam and repeats without a click.
class MusicLoop {
public:
    static constexpr int kRate = 44100;

    static Pcm render(const nlohmann::json& music);
    // Writes "<file>.mp3"; throws std::runtime_error on a bad recipe.
    static void write(const Recipes& recipes, const std::filesystem::path& folder);
};

}  // namespace assets
