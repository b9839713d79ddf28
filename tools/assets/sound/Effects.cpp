/*
 * Synthesises short sound effects from recipes and saves them as MP3. A recipe's kind selects a
 * generator, which mixes damped tones and filtered noise into a buffer of silence; the finished
 * mix is then levelled and faded. All randomness comes from one generator seeded per effect, so
 * its draws follow from the seed and the order in which they are made. Generators other than the
 * click add to the buffer, which lets several hits overlap.
 */
#include "sound/Effects.h"

#include <cmath>
#include <stdexcept>

#include "core/Rng.h"
#include "sound/Mp3Encoder.h"

namespace assets {

namespace {

constexpr double kTwoPi = 2 * M_PI;

// A band-pass biquad (constant peak gain) whose centre may move per sample.
class BandPass {
public:
    // Coefficients are worked out anew for each sample because the centre may have moved. The
    // filter remembers the last two inputs and outputs, so each independent sound needs its own
    // instance, fed in sample order. The middle input coefficient of this band-pass is zero, which
    // is why x1_ only passes through to x2_.
    float run(float x, double centre, double q) {
        const double w = kTwoPi * centre / Effects::kRate, alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        const double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0,
                     a2 = (1 - alpha) / a0;
        const double y = b0 * x + b2 * x2_ - a1 * y1_ - a2 * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }

private:
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Pcm silence(double seconds) {
    Pcm pcm;
    pcm.rate = Effects::kRate;
    pcm.samples.assign(static_cast<size_t>(seconds * Effects::kRate), 0.0f);
    return pcm;
}

void click(Pcm& pcm, Rng& rng) {
    // A soft wooden tick: a quickly damped tone with a breath of noise on top.
    for (size_t i = 0; i < pcm.samples.size(); ++i) {
        const double t = static_cast<double>(i) / Effects::kRate;
        const double tone = std::sin(kTwoPi * 1250 * t) * std::exp(-t * 90) +
                            0.5 * std::sin(kTwoPi * 2600 * t) * std::exp(-t * 160);
        const double noise = (rng.unit() - 0.5) * std::exp(-t * 400);
        // Assigns where the other generators add, so a click has to be the first thing in its
        // buffer.
        pcm.samples[i] = static_cast<float>(tone + noise);
    }
}

// Filtered noise whose pitch glides from `from` to `to`, beginning `start` seconds in. Both
// frequencies must be above zero for the glide to work.
void swish(Pcm& pcm, Rng& rng, double from, double to, double start) {
    BandPass filter;
    const size_t n = pcm.samples.size(), first = static_cast<size_t>(start * Effects::kRate);
    for (size_t i = first; i < n; ++i) {
        const double u = static_cast<double>(i - first) / (n - first);
        // Zero at both ends, with the peak where u to the power 0.6 is 0.5, at about 0.31: a quick
        // swell and a longer tail.
        const double envelope = std::pow(std::sin(M_PI * std::pow(u, 0.6)), 2);
        // Moves by equal ratios, not equal steps: from 400 to 1600 the halfway point is 800.
        const double centre = from * std::pow(to / from, u);
        pcm.samples[i] += filter.run(static_cast<float>(rng.unit() - 0.5), centre, 1.4) *
                          static_cast<float>(envelope);
    }
}

void slap(Pcm& pcm, Rng& rng, size_t at, double weight) {
    // A card hitting felt: a short noise crack plus a low thump; heavier is louder and lower.
    BandPass crack, body;
    // Time counts from `at`, so the same hit can be placed anywhere. From weight 0 to 1 the
    // crack's centre rises from 2400 to 3600 Hz and its decay slows from 70 to 45 per second,
    // while the thump goes from silent at 150 Hz to full at 110 Hz.
    for (size_t i = at; i < pcm.samples.size(); ++i) {
        const double t = static_cast<double>(i - at) / Effects::kRate;
        const double noise = rng.unit() - 0.5;
        const double crackPart = crack.run(static_cast<float>(noise), 2400 + 1200 * weight, 0.9) *
                                 std::exp(-t * (70 - 25 * weight));
        const double bodyPart =
            body.run(static_cast<float>(noise), 320, 2.0) * std::exp(-t * 35) * (0.6 + weight);
        const double thump =
            std::sin(kTwoPi * (150 - 40 * weight) * t) * std::exp(-t * 28) * 0.25 * weight;
        pcm.samples[i] += static_cast<float>(crackPart * (0.6 + weight) + bodyPart + thump);
    }
}

double bell(double t, double freq) {
    // Two-operator FM: a bright attack that mellows as the modulation decays.
    const double index = 2.2 * std::exp(-t * 6);
    // The last factor ramps up over the first 2.5 ms, so the note does not start with an audible
    // step.
    return std::sin(kTwoPi * freq * t + index * std::sin(kTwoPi * freq * 2 * t)) *
           std::exp(-t * 2.6) * std::min(1.0, t * 400);
}

void jingle(Pcm& pcm) {
    // A rising major arpeggio landing on a held chord.
    const double notes[][2] = {{0.00, 523.25}, {0.11, 659.26}, {0.22, 783.99}, {0.33, 1046.5},
                               {0.52, 783.99}, {0.62, 1046.5}, {0.74, 1318.5}, {0.74, 659.26},
                               {0.74, 783.99}, {0.74, 523.25}};
    // Notes are never cut off; each rings to the end of the buffer over the later ones. The four
    // that start at 0.74 form the closing chord.
    for (const auto& note : notes) {
        const size_t at = static_cast<size_t>(note[0] * Effects::kRate);
        for (size_t i = at; i < pcm.samples.size(); ++i) {
            const double t = static_cast<double>(i - at) / Effects::kRate;
            pcm.samples[i] += static_cast<float>(0.3 * bell(t, note[1]));
        }
    }
}

void applause(Pcm& pcm, Rng& rng, int claps) {
    const size_t n = pcm.samples.size();
    for (int k = 0; k < claps; ++k) {
        // Claps thicken quickly and thin out towards the end.
        const double u = std::pow(rng.unit(), 1.3);
        // Starts end a tenth of a second before the end of the clip, while a clap lasts a twelfth,
        // so late claps are not cut short. The clip must be longer than that tenth.
        const size_t at = static_cast<size_t>(u * (n - Effects::kRate / 10));
        const double centre = rng.range(900, 2600), decay = rng.range(90, 180),
                     gain = rng.range(0.4, 1.0);
        // A fresh filter per clap keeps the ringing of the previous one out.
        BandPass filter;
        for (size_t i = at; i < std::min(n, at + Effects::kRate / 12); ++i) {
            const double t = static_cast<double>(i - at) / Effects::kRate;
            pcm.samples[i] += static_cast<float>(gain * std::exp(-t * decay)) *
                              filter.run(static_cast<float>(rng.unit() - 0.5), centre, 1.1);
        }
    }
}

}  // namespace

Pcm Effects::render(const nlohmann::json& effect, uint64_t seed) {
    Rng rng(seed);
    const std::string kind = text(effect, "kind");
    Pcm pcm;
    if (kind == "click") {
        pcm = silence(0.07);
        click(pcm, rng);
    } else if (kind == "swish") {
        pcm = silence(number(effect, "length"));
        swish(pcm, rng, number(effect, "from"), number(effect, "to"), 0);
    } else if (kind == "landing") {
        const double weight = number(effect, "weight");
        pcm = silence(0.18 + 0.12 * weight);
        slap(pcm, rng, 0, weight);
    } else if (kind == "riffle") {
        const int count = static_cast<int>(number(effect, "count"));
        pcm = silence(0.05 * count + 0.2);
        // Flicks come every 0.05 s, the last a little heavier at 0.4. Eight of them make a 0.6 s
        // clip with the last at 0.35 s, which leaves it 0.25 s to die away.
        for (int i = 0; i < count; ++i)
            slap(pcm, rng, static_cast<size_t>(i * 0.05 * kRate), 0.3 + 0.1 * (i == count - 1));
    } else if (kind == "jingle") {
        pcm = silence(1.9);
        jingle(pcm);
    } else if (kind == "applause") {
        pcm = silence(number(effect, "length"));
        applause(pcm, rng, static_cast<int>(number(effect, "claps")));
    } else {
        throw std::runtime_error("no sound effect kind '" + kind + "'");
    }
    // Levelled only after mixing, since overlapping parts can add up past full scale; the
    // generators need not watch their sums.
    pcm.normalise(0.89);
    pcm.fade(0.001, kind == "applause" ? 0.8 : 0.02);
    return pcm;
}

void Effects::write(const Recipes& recipes, const std::filesystem::path& folder) {
    // Seeds follow the position in the list, so inserting or moving an effect changes the noise of
    // those after it.
    uint64_t seed = 0x5eed;
    for (const auto& effect : field(recipes.doc("sounds"), "effects")) {
        Mp3Encoder::write(render(effect, seed++), folder / (text(effect, "file") + ".mp3"), 96);
    }
}

}  // namespace assets
