/*
 * Turns a Pcm into a constant-bitrate MP3 through the LAME library and writes it to disk in one
 * go. The interleaved samples are split into two channel buffers, encoded in a single call and
 * flushed. LAME's tag then replaces the first frame in memory before the file is opened, so
 * nothing is written when encoding throws.
 */
#include "sound/Mp3Encoder.h"

#include <lame/lame.h>

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace assets {

void Mp3Encoder::write(const Pcm& pcm, const std::filesystem::path& file, int kbps) {
    lame_global_flags* lame = lame_init();
    lame_set_in_samplerate(lame, pcm.rate);
    // Left unset, the output rate is LAME's choice, and a low bitrate could then cause resampling.
    lame_set_out_samplerate(lame, pcm.rate);
    lame_set_num_channels(lame, pcm.channels);
    lame_set_mode(lame, pcm.channels == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(lame, kbps);
    lame_set_quality(lame, 2);
    lame_set_bWriteVbrTag(lame, 1);
    if (lame_init_params(lame) < 0) {
        // The handle is a raw pointer, so each way out has to close it by hand.
        lame_close(lame);
        throw std::runtime_error("LAME refused the settings for " + file.string());
    }
    const int frames = static_cast<int>(pcm.frames());
    std::vector<float> left(frames), right(frames);
    for (int f = 0; f < frames; ++f) {
        left[f] = pcm.samples[f * pcm.channels];
        // For mono, channels - 1 is 0, so both buffers get the same samples; for stereo it picks
        // sample 2f + 1.
        right[f] = pcm.samples[f * pcm.channels + (pcm.channels - 1)];
    }
    std::vector<unsigned char> out(static_cast<size_t>(1.25 * frames + 7200));
    int used = lame_encode_buffer_ieee_float(lame, left.data(), right.data(), frames, out.data(),
                                             static_cast<int>(out.size()));
    if (used < 0) {
        lame_close(lame);
        throw std::runtime_error("LAME failed on " + file.string());
    }
    std::vector<unsigned char> tail(7200);
    const int flushed = lame_encode_flush(lame, tail.data(), static_cast<int>(tail.size()));
    out.resize(used);
    out.insert(out.end(), tail.begin(), tail.begin() + std::max(flushed, 0));
    // The first frame was written as a placeholder for the tag.
    std::vector<unsigned char> tag(4096);
    // The tag is complete only after the flush, and it has to be fetched before lame_close frees
    // the encoder.
    const size_t tagSize = lame_get_lametag_frame(lame, tag.data(), tag.size());
    if (tagSize > 0 && tagSize <= out.size())
        std::memcpy(out.data(), tag.data(), tagSize);
    lame_close(lame);
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(out.data()),
                 static_cast<std::streamsize>(out.size()));
    if (!stream)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace assets
