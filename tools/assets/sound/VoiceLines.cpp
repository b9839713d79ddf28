/*
 * Speaks each voice line of the recipe with espeak-ng, polishes it and writes it as an MP3.
 * VoiceLines::speak starts the engine on first use and gives it the address of the sample vector,
 * which collect fills while the engine runs. polish then works on that mono sound in place.
 */
#include "sound/VoiceLines.h"

#include <espeak-ng/speak_lib.h>

#include <cmath>
#include <stdexcept>

#include "sound/Mp3Encoder.h"

namespace assets {

namespace {

int collect(short* wav, int count, espeak_EVENT* events) {
    // user_data is the last argument of espeak_Synth, here the vector of the Pcm being spoken. The
    // engine marks the end of the speech with a null wav, which the loop skips.
    auto* out = static_cast<std::vector<float>*>(events->user_data);
    for (int i = 0; wav && i < count; ++i)
        out->push_back(wav[i] / 32768.0f);
    return 0;
}

// espeak-ng keeps global state; it is started once for the whole run.
int startEngine() {
    // The result is kept even on failure, so later calls throw again without another start.
    static const int rate = [] {
        const int r =
            espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (r > 0)
            espeak_SetSynthCallback(collect);
        return r;
    }();
    if (rate <= 0)
        throw std::runtime_error("espeak-ng could not start (is espeak-ng-data installed?)");
    return rate;
}

}  // namespace

Pcm VoiceLines::speak(const std::string& text, const std::string& voice, int pitch, int rate,
                      int range) {
    Pcm pcm;
    pcm.rate = startEngine();
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
        throw std::runtime_error("espeak-ng has no voice '" + voice + "'");
    }
    espeak_SetParameter(espeakRATE, rate, 0);
    espeak_SetParameter(espeakPITCH, pitch, 0);
    espeak_SetParameter(espeakRANGE, range, 0);
    espeak_SetParameter(espeakVOLUME, 100, 0);
    if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     &pcm.samples) != EE_OK) {
        throw std::runtime_error("espeak-ng failed on '" + text + "'");
    }
    // The engine must be done with the vector before it is checked and returned.
    espeak_Synchronize();
    if (pcm.samples.empty())
        throw std::runtime_error("espeak-ng said nothing for '" + text + "'");
    return pcm;
}

void VoiceLines::polish(Pcm& pcm, double level) {
    pcm.trim(0.01f, 0.03);
    // A gentle low-pass takes the buzz off the formant synthesiser.
    float state = 0;
    // Each sample moves 55% of the way to its input: a jump from 0 to 1 gives 0.55, then 0.7975.
    for (float& s : pcm.samples)
        s = state += 0.55f * (s - state);
    // Three short echoes at a low level: a small room instead of a dry studio.
    const int delays[] = {pcm.rate * 23 / 1000, pcm.rate * 37 / 1000, pcm.rate * 53 / 1000};
    const float gains[] = {0.16f, 0.11f, 0.07f};
    // The added eighth of a second outlasts the longest delay of 53 ms, so the last echoes fit.
    // The dry copy is taken afterwards to match that length, and reading from it keeps echoes from
    // echoing again.
    pcm.samples.resize(pcm.samples.size() + pcm.rate / 8, 0.0f);
    std::vector<float> dry = pcm.samples;
    for (int k = 0; k < 3; ++k) {
        for (size_t i = delays[k]; i < dry.size(); ++i)
            pcm.samples[i] += gains[k] * dry[i - delays[k]];
    }
    // Levelling comes before the second trim because its threshold is absolute, and the fade comes
    // last so that it shapes the final ends.
    pcm.level(level);
    pcm.trim(0.002f, 0.02);
    pcm.fade(0.008, 0.06);
}

void VoiceLines::write(const Recipes& recipes, const std::filesystem::path& folder) {
    const auto& doc = recipes.doc("sounds");
    const double level = number(doc, "voiceLevel");
    for (const auto& line : field(doc, "voices")) {
        Pcm pcm =
            speak(text(line, "text"), text(line, "voice"), static_cast<int>(number(line, "pitch")),
                  static_cast<int>(number(line, "rate")), static_cast<int>(number(line, "range")));
        polish(pcm, level);
        Mp3Encoder::write(pcm, folder / (text(line, "file") + ".mp3"), 64);
    }
}

}  // namespace assets
