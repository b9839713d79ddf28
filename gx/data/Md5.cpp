/*
 * Hashes a message that may arrive in pieces. update collects bytes in a 64-byte buffer and passes
 * each full block to transform, which folds it into the four running words; finalize feeds the
 * padding through the same update and writes the words out as the digest that hexdigest prints.
 * bitCount_ is both the message length and, in bytes modulo 64, the fill position of the buffer.
 */
#include "gx/data/Md5.h"

#include <bit>

#include "gx/data/Hex.h"

namespace gx {
namespace detail {
namespace {

// Per-step shift amounts and the sine constants of RFC 1321, section 3.4.
constexpr std::array<int, 64> kShift = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                        5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                        4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                        6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

constexpr std::array<std::uint32_t, 64> kSine = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// Built by shifts, so the result doesn't depend on the machine's byte order: the bytes 78 56 34 12
// give 0x12345678.
std::uint32_t littleEndianWord(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

}  // namespace

// Needed again before an object hashes a second message, because finalize leaves the old state,
// count and flag in place.
void MD5::init() {
    state_ = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
    bitCount_ = 0;
    buffer_.fill(0);
    digest_.fill(0);
    finalized_ = false;
}

void MD5::transform(const unsigned char* block) {
    std::array<std::uint32_t, 16> x{};
    for (int i = 0; i < 16; ++i)
        x[i] = littleEndianWord(block + 4 * i);
    // Works on copies, since the old state is still needed for the additions at the end.
    auto [a, b, c, d] = state_;
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f;
        int g;
        // Each round has its own mixing function and reads every word of the block once, in its
        // own order: step 17 takes word (5 * 17 + 1) % 16 = 6.
        if (i < 16) {
            f = (b & c) | (~b & d), g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c), g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d, g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d), g = (7 * i) % 16;
        }
        const std::uint32_t rotated = std::rotl(a + f + kSine[i] + x[g], kShift[i]);
        // b goes last: c needs its old value first.
        a = d, d = c, c = b, b = b + rotated;
    }
    state_[0] += a, state_[1] += b, state_[2] += c, state_[3] += d;
}

void MD5::update(const unsigned char* data, unsigned length) {
    // Read before the count moves on: after 70 bytes it is 70 % 64 = 6.
    std::size_t used = (bitCount_ / 8) % 64;
    bitCount_ += std::uint64_t{length} * 8;
    for (unsigned i = 0; i < length; ++i) {
        buffer_[used++] = data[i];
        if (used == 64) {
            transform(buffer_.data());
            used = 0;
        }
    }
}

void MD5::update(const char* data, unsigned length) {
    update(reinterpret_cast<const unsigned char*>(data), length);
}

MD5& MD5::finalize() {
    if (finalized_)
        return *this;
    // Saved first, because update counts the padding bytes too.
    const std::uint64_t bits = bitCount_;
    std::array<unsigned char, 8> length{};
    for (int i = 0; i < 8; ++i)
        length[i] = static_cast<unsigned char>(bits >> (8 * i));
    const unsigned char one = 0x80;
    update(&one, 1);
    const unsigned char zero = 0;
    // Stops where eight bytes remain in the block. A 3-byte message gets 52 zeros; one of 60 bytes
    // gets 59, running into a second block.
    while ((bitCount_ / 8) % 64 != 56)
        update(&zero, 1);
    // Completes the block, so the last transform has run before state_ is read below.
    update(length.data(), 8);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            digest_[4 * i + j] = static_cast<unsigned char>(state_[i] >> (8 * j));
    }
    finalized_ = true;
    return *this;
}

std::string MD5::hexdigest() const {
    if (!finalized_)
        return {};
    std::string out;
    for (unsigned char byte : digest_)
        appendHex(out, byte);
    return out;
}

}  // namespace detail

std::string generateMd5(const std::string& text) {
    detail::MD5 md5;
    md5.update(text.data(), static_cast<unsigned>(text.size()));
    return md5.finalize().hexdigest();
}

}  // namespace gx
