#pragma once
// The save file's disguise: each byte of the text is XORed with the key byte
// at its position modulo the key length and written as two lower-case hex
// digits, so the file is twice as long as the text. It keeps casual editors
// out, nothing more; the money digest catches edits that get through.
// With an empty key the text is stored as it is.
#include <optional>
#include <string>

namespace lanterra {

class SaveScrambler {
public:
    explicit SaveScrambler(std::string key) : key_(std::move(key)) {}

    std::string scramble(const std::string& text) const;
    // Nothing when the data is not pairs of hex digits (either case).
    std::optional<std::string> unscramble(const std::string& data) const;

private:
    char mix(char byte, std::size_t index) const {
        return static_cast<char>(byte ^ key_[index % key_.size()]);
    }

    std::string key_;
};

}  // namespace lanterra
