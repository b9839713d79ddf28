#pragma once
// The file that holds the stored document: a compact JSON object, scrambled.
// Writes replace the file as a whole and atomically, so a crash leaves the
// old save or the new one, never half of either. A save that is a symbolic
// link is written through to its target, so the link stays.
//
// A file that exists but cannot be read back (not hex, another key, not a
// JSON object, nested deeper than any save, absurdly large) is never
// overwritten: the first write moves it aside to "<name>.unreadable.N", a
// new N each time, and only the newest few such copies are kept. Something
// that is not a file at all (a fifo, a device, a folder, a dangling link)
// is unreadable too, and is never written over.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "app/components/SaveScrambler.h"

namespace lanterra {

class SaveFile {
public:
    static constexpr const char* FileName = "thirteen-save.dx";
    static constexpr const char* UnreadableSuffix = ".unreadable.";
    static constexpr int KeptUnreadableCopies = 5;
    // The real document is a few kilobytes; anything this big is not a save.
    static constexpr std::uintmax_t MaxBytes = 4u << 20;
    // The document is one object of texts; the saved matches inside are texts too.
    static constexpr std::size_t MaxDepth = 8;

    enum class Found { Nothing, Save, Unreadable, NotAFile };
    // Why the last write did not reach the file.
    enum class Failure { None, NoFolder, NotAFile, DiskFull, ReadOnly, Other };

    SaveFile(std::string path, std::string key)
        : path_(std::move(path)), target_(path_), scrambler_(std::move(key)) {}

    // The stored object; an empty object when the file is missing or unreadable.
    nlohmann::json read();
    // False when the file could not be written (the reason goes to the log).
    bool write(const nlohmann::json& document);

    const std::string& getPath() const { return path_; }
    // What the last read found.
    Found getFound() const { return found_; }
    bool wasUnreadable() const { return found_ == Found::Unreadable || found_ == Found::NotAFile; }
    // Where the last write moved an unreadable file; empty when it moved nothing.
    const std::string& getMovedAside() const { return movedAside_; }
    Failure getFailure() const { return failure_; }

private:
    nlohmann::json refuse(const std::string& reason, Found found = Found::Unreadable);
    nlohmann::json decode(const std::string& data);
    bool moveAside();
    bool fail(const std::string& message, Failure failure);
    void dropOldCopies(const std::string& prefix);

    std::string path_;
    std::string target_;  // path_ with its symbolic links followed
    SaveScrambler scrambler_;
    Found found_ = Found::Nothing;
    std::string movedAside_;
    Failure failure_ = Failure::None;
};

}  // namespace lanterra
