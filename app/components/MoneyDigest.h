#pragma once
// The integrity seal on the user's chips: the stored text is the amount, "_"
// and the SHA-1 of the amount between two fixed strings. The strings are
// permuted once, at first use, by a Fisher-Yates shuffle driven by raw
// mt19937 outputs with a fixed seed. Raw outputs (not a distribution) keep
// the permutation identical on every standard library, which matters more
// than anything here: changing the strings, the seed or the shuffle makes
// every existing save fall back to the starting chips.
#include <optional>
#include <string>

namespace lanterra {

class MoneyDigest {
public:
    // "12345_<40 hex digits>"
    static std::string seal(const std::string& amount);
    // The amount of a sealed text, or nothing when the seal does not match.
    static std::optional<std::string> open(const std::string& sealed);
    static std::string digest(const std::string& amount);
};

}  // namespace lanterra
