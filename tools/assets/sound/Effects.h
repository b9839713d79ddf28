#pragma once

#include <filesystem>

#include "core/Recipes.h"
#include "sound/Pcm.h"

namespace assets {

// The table's non-spoken sounds, synthesised from noise and tones: button
// click, card swishes and landings, a win jingle and applause. Every random
// draw comes from a seeded generator, so the files are the same each build.
class Effects {
public:
    static constexpr int kRate = 44100;

    // Writes "<file>.mp3" for every effect of the recipe into `folder`; throws
    // std::runtime_error naming an unknown kind.
    static void write(const Recipes& recipes, const std::filesystem::path& folder);

    // One effect as samples; exposed for the tests.
    static Pcm render(const nlohmann::json& effect, uint64_t seed);
};

}  // namespace assets
