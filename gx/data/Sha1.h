#pragma once
// SHA-1 (FIPS 180-1): 512-bit blocks, 80 rounds over five 32-bit words, the
// message padded with a 1 bit, zeros and its length in bits. Used for the
// integrity digest of the user's money, not for anything that needs
// collision resistance. The length is counted in 32 bits, as the save files
// have always been: inputs must stay below 512 MiB.
#include <string>

namespace gx {

// 40 lower-case hexadecimal characters.
std::string generateSha1(const std::string& text);

}  // namespace gx
