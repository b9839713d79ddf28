/*
 * Takes the shared audio engine from open to close, playing a generated tone as effect and as
 * music, and checks the ids, the volume limit and what a missing file does.
 */
#include <gtest/gtest.h>

#include "platform/audio/SimpleAudioEngine.h"
#include "tests/platform/services/ToneFile.h"

namespace {

using stage::SimpleAudioEngine;

// No sound card is needed: the engine falls back to the dummy driver.
TEST(AudioTest, PlaysEffectsWithPitchPanAndGainOnAnyMachine) {
    auto& audio = SimpleAudioEngine::getInstance();
    ASSERT_TRUE(audio.open());
    // At 22 050 samples a second, 2205 samples last a tenth of a second.
    const std::string wav = writeTone(testing::TempDir() + "/beep.wav", 2205);
    audio.preloadEffect(wav);
    const unsigned plain = audio.playEffect(wav);
    const unsigned high = audio.playEffect(wav, false, 1.5f, -0.5f, 0.5f);
    EXPECT_NE(plain, 0u);
    EXPECT_NE(high, 0u);
    // Each playback has its own id, so one can be stopped alone.
    EXPECT_NE(plain, high);
    audio.stopEffect(high);
    audio.stopAllEffects();
    // An id of 0 means that nothing was started.
    EXPECT_EQ(audio.playEffect("no-such-sound.wav"), 0u);
    audio.setBackgroundMusicVolume(3.0f);
    // The volume is held to at most 1, so 3 becomes 1.
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
    audio.playBackgroundMusic("no-such-music.mp3");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic(wav, true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseAll();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeAll();
    audio.stopBackgroundMusic();
    audio.close();
}

}  // namespace
