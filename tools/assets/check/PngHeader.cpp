/*
 * Gets the pixel size from the first 24 bytes of a PNG: 8 of signature, 4 of chunk length, 4 of
 * chunk type, then width and height.
 */
#include "check/PngHeader.h"

#include <array>
#include <cstring>
#include <fstream>

namespace assets {

bool PngHeader::size(const std::filesystem::path& file, int& width, int& height) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::array<unsigned char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
        return false;
    if (std::memcmp(head.data(), kSignature, 8) != 0 ||
        std::memcmp(head.data() + 12, "IHDR", 4) != 0) {
        return false;
    }
    // PNG stores numbers with the highest byte first, so the bytes 00 00 08 00 give 8 << 8, which
    // is 2048.
    auto be32 = [&](int at) {
        return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) |
                                head[at + 3]);
    };
    width = be32(16);
    height = be32(20);
    // Rejects a zero size, and also one too large for an int that has come out negative. The
    // outputs are already set by then, so callers must go by the return value.
    return width > 0 && height > 0;
}

}  // namespace assets
