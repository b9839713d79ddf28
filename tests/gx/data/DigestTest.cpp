/*
 * Checks the SHA-1 and MD5 code against published digests and against the output format. The
 * one-shot functions hash a whole string, while detail::MD5 is fed by update, closed by finalize
 * and only then read through hexdigest. The piecewise test ties both routes together by requiring
 * the same digest from each.
 */
#include <gtest/gtest.h>

#include "gx/data/Md5.h"
#include "gx/data/Sha1.h"

namespace gx {
namespace {

// The input is a std::string so that rows can repeat one character many times or, in principle,
// hold zero bytes.
struct Vector {
    std::string input;
    const char* digest;
};

// FIPS 180-1, appendix A and B, plus the empty message and the block edges.
TEST(DigestTest, Sha1MatchesTheStandardVectors) {
    // Padding adds one marker byte and an 8-byte length to fill 64-byte blocks. With 55 bytes, 55
    // + 1 + 8 = 64 fits one block; 56 bytes spill into a second, and 64 bytes need a further block
    // for padding alone.
    const Vector rows[] = {
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
        {std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
        {std::string(56, 'a'), "c2db330f6083854c99d4b5bfb6e8f29f201be699"},
        {std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
    };
    for (const Vector& row : rows) {
        // The cut to 60 characters keeps a failing million-byte row from flooding the log.
        SCOPED_TRACE(row.input.substr(0, 60));
        EXPECT_EQ(generateSha1(row.input), row.digest);
    }
}

// The test suite of RFC 1321, appendix A.5.
TEST(DigestTest, Md5MatchesTheStandardVectors) {
    const Vector rows[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Vector& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(generateMd5(row.input), row.digest);
    }
}

TEST(DigestTest, Md5InPiecesEqualsMd5AtOnce) {
    // The text is 242 bytes long: three full 64-byte blocks and a tail of 50, so both block
    // processing and buffering are exercised.
    const std::string text = "http://example.org/promotion/banner-2.png?" + std::string(200, 'x');
    // The sizes surround the block length: 63 stops one byte short, 64 fills a block exactly and
    // 65 carries one byte over, with the leftover shifting on each call.
    for (unsigned piece : {1u, 7u, 63u, 64u, 65u}) {
        SCOPED_TRACE(piece);
        detail::MD5 md5;
        for (std::size_t at = 0; at < text.size(); at += piece) {
            // The last piece is shortened to what remains; with pieces of 65, three calls take 195
            // bytes and the fourth takes 47.
            const auto length =
                static_cast<unsigned>(std::min<std::size_t>(piece, text.size() - at));
            md5.update(text.data() + at, length);
        }
        EXPECT_EQ(md5.finalize().hexdigest(), generateMd5(text));
    }
}

TEST(DigestTest, Md5HexdigestIsEmptyBeforeFinalize) {
    detail::MD5 md5;
    md5.update("abc", 3);
    EXPECT_EQ(md5.hexdigest(), "");
    // init must discard the three bytes already fed in, which is why the next digest is that of
    // the empty message.
    md5.init();
    EXPECT_EQ(md5.finalize().hexdigest(), "d41d8cd98f00b204e9800998ecf8427e");
    // A second finalize must not pad again.
    EXPECT_EQ(md5.finalize().hexdigest(), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(DigestTest, DigestsAreLowerCaseHexOfFixedLength) {
    // The explicit length of 3 keeps the zero byte, where a plain C string would end after the
    // first byte.
    for (const std::string& input :
         {std::string(), std::string("\xff\x00\x80", 3), std::string(1000, '\n')}) {
        const std::string sha1 = generateSha1(input);
        const std::string md5 = generateMd5(input);
        // Two hex digits per byte give 40 for SHA-1's 20 bytes and 32 for MD5's 16; dropping a
        // leading zero from any byte would shorten the text.
        EXPECT_EQ(sha1.size(), 40u);
        EXPECT_EQ(md5.size(), 32u);
        EXPECT_EQ((sha1 + md5).find_first_not_of("0123456789abcdef"), std::string::npos);
    }
}

}  // namespace
}  // namespace gx
