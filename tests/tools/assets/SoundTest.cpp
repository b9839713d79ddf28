/*
 * Checks trimming, fading and normalising on small made-up samples, then renders the real effects
 * and music from the recipes and measures the result. Effects must have a peak above 0.5 and at
 * most 0.9, and the music must last a minute and join up with its own start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Recipes.h"
#include "sound/Effects.h"
#include "sound/MusicLoop.h"
#include "sound/Pcm.h"

namespace {

TEST(Pcm, TrimKeepsTheSoundAndPad) {
    assets::Pcm pcm;
    pcm.rate = 1000;
    pcm.samples.assign(1000, 0.0f);
    for (int i = 400; i < 500; ++i)
        pcm.samples[i] = 0.5f;
    // The sound is samples 400 to 499. A pad of 0.01 s at 1000 Hz is 10 samples on either side, so
    // 120 remain and the sound begins at index 10.
    pcm.trim(0.01f, 0.01);
    EXPECT_EQ(pcm.frames(), 120u);
    EXPECT_EQ(pcm.samples.front(), 0.0f);
    EXPECT_EQ(pcm.samples[10], 0.5f);
}

TEST(Pcm, FadeAndNormalise) {
    assets::Pcm pcm;
    pcm.rate = 100;
    pcm.samples.assign(100, 0.25f);
    pcm.normalise(0.5);
    EXPECT_FLOAT_EQ(pcm.samples[50], 0.5f);
    // At 100 Hz each fade covers 10 samples, so index 50 keeps its level.
    pcm.fade(0.1, 0.1);
    EXPECT_FLOAT_EQ(pcm.samples.front(), 0.0f);
    EXPECT_FLOAT_EQ(pcm.samples.back(), 0.0f);
    EXPECT_FLOAT_EQ(pcm.samples[50], 0.5f);
}

TEST(Effects, EveryKindRendersAudibleAndBounded) {
    const auto recipes = assets::Recipes::load(THIRTEEN_RESOURCE_SOURCE);
    for (const auto& effect : recipes.doc("sounds").at("effects")) {
        SCOPED_TRACE(effect.at("file").get<std::string>());
        const assets::Pcm pcm = assets::Effects::render(effect, 1);
        ASSERT_GT(pcm.frames(), 0u);
        float peak = 0;
        for (float s : pcm.samples)
            peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.5f);
        EXPECT_LE(peak, 0.9f);
    }
    EXPECT_THROW(assets::Effects::render(nlohmann::json{{"kind", "kazoo"}}, 1), std::runtime_error);
}

TEST(MusicLoop, LoopsAtLeastAMinuteWithoutAJumpAtTheSeam) {
    const auto recipes = assets::Recipes::load(THIRTEEN_RESOURCE_SOURCE);
    const assets::Pcm pcm = assets::MusicLoop::render(recipes.doc("sounds").at("music"));
    EXPECT_GE(pcm.seconds(), 60.0);
    ASSERT_EQ(pcm.channels, 2);
    // Across the seam the wave moves no more than between neighbouring samples inside it.
    double largestStep = 0;
    // Samples of the two channels alternate, so the previous sample of the same channel is two
    // back.
    for (size_t i = 2; i < pcm.samples.size(); ++i) {
        largestStep = std::max(largestStep,
                               static_cast<double>(std::abs(pcm.samples[i] - pcm.samples[i - 2])));
    }
    for (int c = 0; c < 2; ++c) {
        // Compares the first sample of channel c with its last, which sits at size - 2 + c.
        const double seam = std::abs(pcm.samples[c] - pcm.samples[pcm.samples.size() - 2 + c]);
        EXPECT_LE(seam, largestStep);
    }
}

}  // namespace
