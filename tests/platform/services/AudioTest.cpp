#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/audio/SimpleAudioEngine.h"

namespace {

using stage::SimpleAudioEngine;

// A short 16-bit mono WAV of a square wave.
std::string writeWav(const std::string& path) {
    const std::uint32_t rate = 22050, samples = 2205;
    std::vector<std::int16_t> data(samples);
    for (std::uint32_t i = 0; i < samples; ++i) {
        data[i] = (i / 25) % 2 ? 8000 : -8000;
    }
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4);
    u32(samples * 2);
    out.write(reinterpret_cast<const char*>(data.data()), samples * 2);
    return path;
}

// No sound card is needed: the engine falls back to the dummy driver.
TEST(AudioTest, PlaysEffectsWithPitchPanAndGainOnAnyMachine) {
    auto& audio = SimpleAudioEngine::getInstance();
    ASSERT_TRUE(audio.open());
    const std::string wav = writeWav(testing::TempDir() + "/beep.wav");
    audio.preloadEffect(wav);
    const unsigned plain = audio.playEffect(wav);
    const unsigned high = audio.playEffect(wav, false, 1.5f, -0.5f, 0.5f);
    EXPECT_NE(plain, 0u);
    EXPECT_NE(high, 0u);
    EXPECT_NE(plain, high);
    audio.stopEffect(high);
    audio.stopAllEffects();
    EXPECT_EQ(audio.playEffect("no-such-sound.wav"), 0u);
    audio.setBackgroundMusicVolume(3.0f);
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
