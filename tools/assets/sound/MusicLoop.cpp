/*
 * Synthesises a stereo music loop from a JSON recipe and writes it as an MP3. MusicLoop::render
 * fills a Song, then the five instrument functions add their notes to one shared Mixer, placed in
 * seconds from the start of the loop. Each note is a function of the time since its own start,
 * which the Mixer samples and sums in doubles. The sum becomes interleaved floats at the end and
 * is scaled once, so the gains in the instruments set only their balance against each other.
 */
#include "sound/MusicLoop.h"

#include <cmath>
#include <functional>
#include <vector>

#include "core/Rng.h"
#include "sound/Mp3Encoder.h"

namespace assets {

namespace {

constexpr double kTwoPi = 2 * M_PI;

// Equal temperament around note 69 at 440 Hz: 12 steps double the frequency, so 81 gives 880 Hz
// and 57 gives 220 Hz.
double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12);
}

// Mixes one voice into the stereo loop, wrapping around its end.
class Mixer {
public:
    explicit Mixer(size_t frames) : left_(frames, 0.0), right_(frames, 0.0) {}

    // `voice(t)` is sampled for `length` seconds from `start`; pan -1 (left) .. 1 (right).
    void add(double start, double length, double gain, double pan,
             const std::function<double(double)>& voice) {
        // The frame count is the divisor of the wrap below, so the loop must not be empty when a
        // voice is added.
        const size_t n = left_.size();
        const size_t first = static_cast<size_t>(start * MusicLoop::kRate);
        const size_t count = static_cast<size_t>(length * MusicLoop::kRate);
        // Constant-power panning: the squares of the two gains add up to gain squared wherever the
        // voice sits. At pan 0 each side gets about 0.707 of the gain; at pan 0.4 the left gets
        // 0.548 and the right 0.837.
        const double gl = gain * std::sqrt(0.5 * (1 - pan)), gr = gain * std::sqrt(0.5 * (1 + pan));
        for (size_t i = 0; i < count; ++i) {
            const double v = voice(static_cast<double>(i) / MusicLoop::kRate);
            left_[(first + i) % n] += gl * v;
            right_[(first + i) % n] += gr * v;
        }
    }

    Pcm pcm() const {
        Pcm out;
        out.rate = MusicLoop::kRate;
        out.channels = 2;
        out.samples.resize(left_.size() * 2);
        for (size_t i = 0; i < left_.size(); ++i) {
            out.samples[2 * i] = static_cast<float>(left_[i]);
            out.samples[2 * i + 1] = static_cast<float>(right_[i]);
        }
        return out;
    }

private:
    std::vector<double> left_, right_;
};

// Straight-line rise from 0 to 1, a level stretch, then a straight fall. The max holds it at 0
// once the release is over, where the line would otherwise go negative and flip the signal.
double envelope(double t, double attack, double hold, double release) {
    if (t < attack)
        return t / attack;
    if (t < attack + hold)
        return 1;
    return std::max(0.0, 1 - (t - attack - hold) / release);
}

struct Song {
    double beat;  // seconds per beat
    int bars;
    std::vector<std::vector<int>> chords;
    std::vector<int> scale;
    uint64_t seed;
    double bar() const { return beat * 4; }
    // Each chord lasts two bars.
    const std::vector<int>& chordAt(int barIndex) const {
        // Bars 0 and 1 take chord 0, bars 2 and 3 chord 1. With four chords, bar 8 gives 4 % 4 and
        // starts the list again.
        return chords[(barIndex / 2) % chords.size()];
    }
};

void pad(Mixer& mix, const Song& song) {
    for (int b = 0; b < song.bars; b += 2) {
        const auto& chord = song.chordAt(b);
        // The 0.6 taken off is the attack time used below, so attack and hold together end exactly
        // two bars in, just as the next chord starts to rise.
        const double hold = song.bar() * 2 - 0.6;
        for (size_t k = 0; k < chord.size(); ++k) {
            const double f = midiToHz(chord[k]);
            mix.add(b * song.bar(), hold + 2.0, 0.05, k % 2 ? 0.4 : -0.4, [=](double t) {
                double v = 0;
                // Three copies a fraction of a percent apart beat slowly against each other and
                // thicken the tone: at 200 Hz the outer two are 199.7 and 200.3 Hz.
                for (double detune : {0.9985, 1.0, 1.0015})
                    v += std::sin(kTwoPi * f * detune * t) +
                         0.18 * std::sin(kTwoPi * 2 * f * detune * t);
                return v * envelope(t, 0.6, hold, 2.0) *
                       (0.85 + 0.15 * std::sin(kTwoPi * 0.25 * t));
            });
        }
    }
}

double epiano(double t, double f) {
    // The modulation index decays faster than the volume, so a note starts bright and mellows to
    // nearly a plain sine. The min term is an attack of about 3 ms, which avoids a click at the
    // start.
    const double index = 1.4 * std::exp(-t * 5);
    return std::sin(kTwoPi * f * t + index * std::sin(kTwoPi * f * t)) * std::exp(-t * 3.2) *
           std::min(1.0, t * 300);
}

void arpeggio(Mixer& mix, const Song& song) {
    static const int kPattern[] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int b = 0; b < song.bars; ++b) {
        const auto& chord = song.chordAt(b);
        for (int e = 0; e < 8; ++e) {
            // The remainder lets chords of fewer than four notes work: with three notes, pattern
            // step 3 goes back to note 0. The 12 lifts the figure an octave above the pad.
            const double f = midiToHz(chord[kPattern[e] % chord.size()] + 12);
            // Light swing: every second eighth comes a little late.
            const double at = b * song.bar() + e * song.beat / 2 + (e % 2 ? song.beat * 0.06 : 0);
            mix.add(at, 1.4, e % 4 == 0 ? 0.085 : 0.06, e % 2 ? 0.35 : -0.25,
                    [=](double t) { return epiano(t, f); });
        }
    }
}

void bass(Mixer& mix, const Song& song) {
    for (int b = 0; b < song.bars; ++b) {
        const int root = song.chordAt(b)[0] - 24;
        // Each pair is a beat within the bar and semitones above the root: the root on beats 0 and
        // 2, then the fifth half a beat before the next bar.
        const double hits[][2] = {{0, 0}, {2, 0}, {3.5, 7}};
        for (const auto& hit : hits) {
            const double f = midiToHz(root + hit[1]);
            mix.add(b * song.bar() + hit[0] * song.beat, 1.2, 0.22, 0, [=](double t) {
                const double v = std::sin(kTwoPi * f * t) + 0.3 * std::sin(kTwoPi * 2 * f * t);
                // tanh rounds off the peaks, adding overtones that make the low note easier to
                // hear.
                return std::tanh(1.3 * v) * std::exp(-t * 2.6) * std::min(1.0, t * 150);
            });
        }
    }
}

void melody(Mixer& mix, const Song& song) {
    Rng rng(song.seed);
    // Phrases of four bars; every second phrase answers the first an octave lower, then rests.
    static const double kRhythm[][2] = {{0, 1.5},   {1.5, 0.5}, {2, 1},  {3, 1},  {4, 1.5},
                                        {5.5, 0.5}, {6, 2},     {10, 1}, {11, 1}, {12, 2}};
    // An index into the scale, not a pitch. It carries over from phrase to phrase, so the tune
    // wanders on from where it was, and the clamp keeps it inside the scale, even one with fewer
    // than four notes.
    int degree = 3;
    for (int phrase = 0; phrase * 4 < song.bars; ++phrase) {
        if (phrase % 3 == 2)
            continue;  // breathing room
        for (const auto& note : kRhythm) {
            degree = std::clamp(degree + static_cast<int>(rng.range(-2.0, 3.0)), 0,
                                static_cast<int>(song.scale.size()) - 1);
            // Even phrases sound an octave up. With the skipped ones, phrases 0 to 5 run high,
            // low, silent, low, high, silent.
            const double f = midiToHz(song.scale[degree] + (phrase % 2 ? 0 : 12));
            const double at = phrase * 4 * song.bar() + note[0] * song.beat,
                         len = note[1] * song.beat;
            mix.add(at, len + 1.5, 0.07, 0.1, [=](double t) {
                // Marimba-like: the fundamental and a quiet fourth partial, damped.
                return (std::sin(kTwoPi * f * t) +
                        0.25 * std::sin(kTwoPi * 4 * f * t) * std::exp(-t * 12)) *
                       std::exp(-t * 1.8) * std::min(1.0, t * 250);
            });
        }
    }
}

void shaker(Mixer& mix, const Song& song) {
    // A seed different from the melody's, so the noise does not reuse the draws that choose the
    // notes.
    Rng rng(song.seed * 7 + 1);
    for (int b = 0; b < song.bars; ++b) {
        for (int e = 0; e < 8; ++e) {
            const double gain = e % 2 ? 0.035 : 0.018;
            std::vector<double> noise(static_cast<size_t>(0.06 * MusicLoop::kRate));
            double last = 0;
            for (double& n : noise) {
                const double x = rng.unit() - 0.5;
                n = x - last;  // first difference: a cheap high-pass
                last = x;
            }
            // The late offbeat must match the swing in arpeggio, or the two drift apart on every
            // second eighth.
            mix.add(b * song.bar() + e * song.beat / 2 + (e % 2 ? song.beat * 0.06 : 0), 0.06, gain,
                    0.5, [noise](double t) {
                        // The index is capped because rounding in the product must not reach past
                        // the last noise sample.
                        const size_t i =
                            std::min(noise.size() - 1, static_cast<size_t>(t * MusicLoop::kRate));
                        return noise[i] * std::exp(-t * 70);
                    });
        }
        // A soft drum on the first beat of each bar: its pitch starts at 105 Hz and quickly
        // settles at 45 Hz.
        mix.add(b * song.bar(), 0.4, 0.3, 0, [](double t) {
            return std::sin(kTwoPi * (45 + 60 * std::exp(-t * 30)) * t) * std::exp(-t * 9);
        });
    }
}

}  // namespace

Pcm MusicLoop::render(const nlohmann::json& music) {
    Song song;
    song.beat = 60.0 / number(music, "tempo");
    song.bars = static_cast<int>(number(music, "bars"));
    for (const auto& chord : field(music, "chords"))
        song.chords.push_back(chord.get<std::vector<int>>());
    song.scale = field(music, "scale").get<std::vector<int>>();
    song.seed = static_cast<uint64_t>(number(music, "seed"));
    // Checked before any mixing, since chordAt divides by the number of chords and melody indexes
    // the scale.
    if (song.bars < 1 || song.chords.empty() || song.scale.empty()) {
        throw std::runtime_error("music recipe needs bars, chords and a scale");
    }
    // The length is a whole number of bars, so the beat carries on across the seam. At tempo 80,
    // 16 bars of 3 s make 48 s, or 2116800 frames.
    Mixer mix(static_cast<size_t>(std::lround(song.bars * song.bar() * kRate)));
    pad(mix, song);
    arpeggio(mix, song);
    bass(mix, song);
    melody(mix, song);
    shaker(mix, song);
    Pcm pcm = mix.pcm();
    pcm.normalise(0.8);
    return pcm;
}

void MusicLoop::write(const Recipes& recipes, const std::filesystem::path& folder) {
    const auto& music = field(recipes.doc("sounds"), "music");
    Mp3Encoder::write(render(music), folder / (text(music, "file") + ".mp3"), 160);
}

}  // namespace assets
