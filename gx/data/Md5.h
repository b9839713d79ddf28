#pragma once
// MD5 (RFC 1321): 512-bit blocks, four rounds of sixteen steps over four
// 32-bit words, little-endian throughout. Names the cached promotion
// pictures after their address; it is no protection against anyone.
#include <array>
#include <cstdint>
#include <string>

namespace gx {

// 32 lower-case hexadecimal characters.
std::string generateMd5(const std::string& text);

namespace detail {

// The streaming form: init, any number of updates, finalize, hexdigest.
class MD5 {
public:
    MD5() { init(); }

    void init();
    void update(const unsigned char* data, unsigned length);
    void update(const char* data, unsigned length);
    MD5& finalize();
    // Empty until finalize has run.
    std::string hexdigest() const;

private:
    void transform(const unsigned char* block);

    std::array<std::uint32_t, 4> state_{};
    std::uint64_t bitCount_ = 0;
    std::array<unsigned char, 64> buffer_{};
    std::array<unsigned char, 16> digest_{};
    bool finalized_ = false;
};

}  // namespace detail
}  // namespace gx
