/*
 * Hashes a whole text in one call. generateSha1 walks the padded message block by block, taking
 * each byte from paddedByte, so no padded copy is built; compress then folds each block into the
 * five words of h, which are finally printed with the high byte first.
 */
#include "gx/data/Sha1.h"

#include <array>
#include <bit>
#include <cstdint>

#include "gx/data/Hex.h"

namespace gx {
namespace {

using Block = std::array<std::uint32_t, 16>;
using Digest = std::array<std::uint32_t, 5>;

void compress(Digest& h, const Block& block) {
    std::array<std::uint32_t, 80> w{};
    for (int t = 0; t < 16; ++t)
        w[t] = block[t];
    // Each word is made from earlier ones, so the expansion has to run upwards.
    for (int t = 16; t < 80; ++t)
        w[t] = std::rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
    auto [a, b, c, d, e] = h;
    for (int t = 0; t < 80; ++t) {
        std::uint32_t f, k;
        if (t < 20) {
            f = (b & c) | (~b & d), k = 0x5a827999u;
        } else if (t < 40) {
            f = b ^ c ^ d, k = 0x6ed9eba1u;
        } else if (t < 60) {
            f = (b & c) | (b & d) | (c & d), k = 0x8f1bbcdcu;
        } else {
            f = b ^ c ^ d, k = 0xca62c1d6u;
        }
        // Reads the old a and e before the shift below overwrites them.
        const std::uint32_t temp = std::rotl(a, 5) + f + e + w[t] + k;
        e = d, d = c, c = std::rotl(b, 30), b = a, a = temp;
    }
    h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e;
}

// The padded message, one big-endian word at a time.
std::uint8_t paddedByte(const std::string& text, std::size_t i, std::size_t paddedSize) {
    if (i < text.size())
        return static_cast<std::uint8_t>(text[i]);
    if (i == text.size())
        return 0x80;
    // The bit length fills the last four bytes, high byte first: for "abc" the final byte is 24
    // and the three before it are 0.
    const std::size_t fromEnd = paddedSize - 1 - i;
    if (fromEnd >= 4)
        return 0;
    const auto bits = static_cast<std::uint32_t>(text.size()) * 8u;
    return static_cast<std::uint8_t>(bits >> (8 * fromEnd));
}

}  // namespace

std::string generateSha1(const std::string& text) {
    Digest h{0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u, 0xc3d2e1f0u};
    // Leaves room for the 0x80 byte and eight length bytes: 55 characters fit in 64 bytes, 56 need
    // 128.
    const std::size_t paddedSize = (text.size() + 8) / 64 * 64 + 64;
    for (std::size_t offset = 0; offset < paddedSize; offset += 64) {
        Block block{};
        for (std::size_t i = 0; i < 64; ++i) {
            block[i / 4] |= std::uint32_t{paddedByte(text, offset + i, paddedSize)}
                            << (24 - 8 * (i % 4));
        }
        compress(h, block);
    }
    std::string out;
    for (std::uint32_t word : h) {
        for (int shift = 24; shift >= 0; shift -= 8)
            appendHex(out, static_cast<std::uint8_t>(word >> shift));
    }
    return out;
}

}  // namespace gx
