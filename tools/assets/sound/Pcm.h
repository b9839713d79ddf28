#pragma once

#include <cstddef>
#include <vector>

namespace assets {

// A mono or stereo sound as float samples in -1 .. 1, interleaved.
struct Pcm {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;

    size_t frames() const { return samples.size() / channels; }
    double seconds() const { return static_cast<double>(frames()) / rate; }

    // Scales so the loudest sample reaches `peak`.
    void normalise(double peak);
    // Scales towards an RMS level, then limits peaks softly below 0.98.
    void level(double rms);
    // Linear fades at both ends, in seconds.
    void fade(double in, double out);
    // Drops leading and trailing frames quieter than `threshold`, keeping `pad` seconds.
    void trim(float threshold, double pad);
};

}  // namespace assets
