/*
 * Seals an amount by appending its digest, and opens it by computing the digest again and
 * comparing; both sides share the salt built on first use.
 */
#include "app/components/MoneyDigest.h"

#include <cstdint>
#include <random>
#include <utility>

#include "gx/data/Sha1.h"

namespace lanterra {
namespace {

constexpr std::uint32_t kShuffleSeed = 0x7a3c91e5u;
constexpr const char* kPrefix = "lanterra.thirteen.chips.front";  // 29 characters
constexpr const char* kSuffix = "kalvo-money-seal-back-v1-2016";  // 29 characters

std::string permuted(std::string text, std::mt19937& generator) {
    // Each pass settles position i - 1 with a pick from 0 to i - 1, so a text of 29 characters
    // takes 28 outputs.
    for (std::size_t i = text.size(); i > 1; --i) {
        std::swap(text[i - 1], text[generator() % i]);
    }
    return text;
}

struct Salt {
    std::string prefix;
    std::string suffix;
};

const Salt& salt() {
    static const Salt value = [] {
        std::mt19937 generator(kShuffleSeed);
        Salt result;
        // One generator serves both strings, so the suffix depends on the outputs the prefix used
        // up; the order of these two lines must stay.
        result.prefix = permuted(kPrefix, generator);
        result.suffix = permuted(kSuffix, generator);
        return result;
    }();
    return value;
}

}  // namespace

std::string MoneyDigest::digest(const std::string& amount) {
    return gx::generateSha1(salt().prefix + amount + salt().suffix);
}

std::string MoneyDigest::seal(const std::string& amount) {
    return amount + "_" + digest(amount);
}

std::optional<std::string> MoneyDigest::open(const std::string& sealed) {
    const auto separator = sealed.find('_');
    if (separator == std::string::npos)
        return std::nullopt;
    std::string amount = sealed.substr(0, separator);
    // Compares everything after the first underscore, so extra characters at the end fail too.
    if (sealed.compare(separator + 1, std::string::npos, digest(amount)) != 0)
        return std::nullopt;
    return amount;
}

}  // namespace lanterra
