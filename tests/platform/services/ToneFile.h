/*
 * Builds a tone in memory and writes it out as a WAV file, returning the path for use in place.
 */
#pragma once
// A 16-bit mono WAV of a square wave at 22 050 samples a second.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

inline std::string writeTone(const std::string& path, std::uint32_t samples) {
    const std::uint32_t rate = 22050;
    std::vector<std::int16_t> data(samples);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The sign flips every 25 samples, so a full wave is 50 samples, or 441 a second.
        data[i] = (i / 25) % 2 ? 8000 : -8000;
    }
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // Counts the bytes after this field: 36 of header plus the samples, so 4446 for 2205 samples.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4);
    u32(samples * 2);
    out.write(reinterpret_cast<const char*>(data.data()), samples * 2);
    return path;
}
