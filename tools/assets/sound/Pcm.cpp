/*
 * Level, fade and trim operations that change a sound's samples in place. normalise and level work
 * on the samples whatever their channel, while fade and trim go by whole frames so the channels
 * stay aligned.
 */
#include "sound/Pcm.h"

#include <algorithm>
#include <cmath>

namespace assets {

void Pcm::normalise(double peak) {
    float loudest = 0;
    for (float s : samples)
        loudest = std::max(loudest, std::abs(s));
    // Silence has no peak to scale to; dividing by it would fill the buffer with invalid numbers.
    if (loudest <= 0)
        return;
    const float gain = static_cast<float>(peak / loudest);
    for (float& s : samples)
        s *= gain;
}

void Pcm::level(double rms) {
    double sum = 0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    if (samples.empty() || sum <= 0)
        return;
    // The gain is the target over the present RMS: going from 0.05 to 0.2 multiplies by 4 before
    // the limiter.
    const double gain = rms / std::sqrt(sum / samples.size());
    // tanh keeps the loud syllables from clipping once the quiet ones are lifted.
    for (float& s : samples)
        s = static_cast<float>(0.98 * std::tanh(s * gain / 0.98));
}

// The first and last frames come out at 0 when both times cover at least one frame. A time of 0
// never enters its branch, so nothing divides by zero, and where the fades overlap the smaller
// gain wins.
void Pcm::fade(double in, double out) {
    const size_t n = frames();
    const size_t fin = std::min(n, static_cast<size_t>(in * rate));
    const size_t fout = std::min(n, static_cast<size_t>(out * rate));
    for (size_t f = 0; f < n; ++f) {
        double g = 1;
        if (f < fin)
            g = static_cast<double>(f) / fin;
        if (n - f <= fout)
            g = std::min(g, static_cast<double>(n - 1 - f) / fout);
        for (int c = 0; c < channels; ++c)
            samples[f * channels + c] *= static_cast<float>(g);
    }
}

void Pcm::trim(float threshold, double pad) {
    const size_t n = frames();
    size_t first = 0, last = n;
    auto loud = [&](size_t f) {
        for (int c = 0; c < channels; ++c) {
            if (std::abs(samples[f * channels + c]) > threshold)
                return true;
        }
        return false;
    };
    while (first < n && !loud(first))
        ++first;
    while (last > first && !loud(last - 1))
        --last;
    const size_t keep = static_cast<size_t>(pad * rate);
    first = first > keep ? first - keep : 0;
    last = std::min(n, last + keep);
    samples =
        std::vector<float>(samples.begin() + first * channels, samples.begin() + last * channels);
}

}  // namespace assets
