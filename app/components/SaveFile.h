#pragma once
// The file that holds the stored document: a compact JSON object, scrambled.
// Writes replace the file as a whole and atomically, so a crash leaves the
// old save or the new one, never half of either. A file that exists but
// cannot be read back (not hex, another key, not a JSON object, absurdly
// large) is never overwritten: the first write moves it aside to
// "<name>.unreadable" so that nothing the player had is silently destroyed.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "app/components/SaveScrambler.h"

namespace lanterra {

class SaveFile {
public:
    static constexpr const char* FileName = "thirteen-save.dx";
    static constexpr const char* UnreadableSuffix = ".unreadable";
    // The real document is a few kilobytes; anything this big is not a save.
    static constexpr std::uintmax_t MaxBytes = 4u << 20;

    SaveFile(std::string path, std::string key)
        : path_(std::move(path)), scrambler_(std::move(key)) {}

    // The stored object; an empty object when the file is missing or unreadable.
    nlohmann::json read();
    // False when the file could not be written (the reason goes to the log).
    bool write(const nlohmann::json& document);

    const std::string& getPath() const { return path_; }
    bool wasUnreadable() const { return unreadable_; }

private:
    nlohmann::json refuse(const std::string& reason);

    std::string path_;
    SaveScrambler scrambler_;
    bool unreadable_ = false;
};

}  // namespace lanterra
