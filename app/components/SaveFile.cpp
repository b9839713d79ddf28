/*
 * Reads and writes the scrambled save, and remembers in found_ what the last read met, so that
 * write can decide what may be replaced. read resolves links into target_, then decode
 * unscrambles, checks and parses; each failure passes through refuse, which records it and yields
 * an empty object. write consults found_ first, moves an unreadable file away if needed, and then
 * replaces target_. A caller must therefore read before writing: with found_ still at its initial
 * Nothing, an existing unreadable file would be overwritten.
 */
#include "app/components/SaveFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/core/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/files/JsonDepth.h"

namespace lanterra {
namespace {

namespace fs = std::filesystem;
using stage::FileUtils;

constexpr const char* kTag = "save";

// The copies "<prefix>N" beside the save, oldest first.
std::vector<std::pair<unsigned, fs::path>> unreadableCopies(const std::string& prefix) {
    // A bare file name has no parent path, and an empty path cannot be listed, so the current
    // folder stands in.
    const fs::path base(prefix);
    const std::string stem = base.filename().string();
    const fs::path folder = base.parent_path().empty() ? fs::path(".") : base.parent_path();
    std::vector<std::pair<unsigned, fs::path>> copies;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The name must be longer than the prefix, which leaves at least one character for the
        // number.
        if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0)
            continue;
        unsigned number = 0;
        const char* first = name.data() + stem.size();
        const char* last = name.data() + name.size();
        const auto [stop, failure] = std::from_chars(first, last, number);
        // The rest of the name must be a number to its last character: "3" counts, "3.bak" does
        // not, nor does a number too large for unsigned.
        if (failure == std::errc() && stop == last)
            copies.emplace_back(number, entry.path());
    }
    // A folder is listed in no particular order. Sorting by the number, not the name, puts 10
    // after 9.
    std::sort(copies.begin(), copies.end());
    return copies;
}

SaveFile::Failure failureOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return SaveFile::Failure::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM:
            return SaveFile::Failure::ReadOnly;
        default:
            return SaveFile::Failure::Other;
    }
}

}  // namespace

// The caller sees the same empty object as for a missing file; found_ alone carries the difference
// on to write.
nlohmann::json SaveFile::refuse(const std::string& reason, Found found) {
    stage::Log::write(stage::LogLevel::Error, kTag,
                      path_ + " " + reason + "; starting from defaults");
    found_ = found;
    return nlohmann::json::object();
}

nlohmann::json SaveFile::read() {
    found_ = Found::Nothing;
    switch (FileUtils::pathKind(path_)) {
        case FileUtils::PathKind::Missing:
            target_ = path_;
            return nlohmann::json::object();
        case FileUtils::PathKind::DanglingLink:
            return refuse("is a link to nothing", Found::NotAFile);
        case FileUtils::PathKind::NotAFile:
            return refuse("is not a regular file", Found::NotAFile);
        case FileUtils::PathKind::RegularFile:
            break;
    }
    target_ = FileUtils::followLinks(path_);
    // Checked before reading, so a huge file is not loaded into memory. The limit of 4 MiB applies
    // to the file; with a key each text byte takes two hex digits, which leaves 2 MiB of text.
    const auto size = FileUtils::fileSize(target_);
    if (!size)
        return refuse("cannot be read");
    if (*size > MaxBytes)
        return refuse("is too large to be a save");
    const auto data = FileUtils::readFile(target_);
    if (!data)
        return refuse("cannot be read");
    return decode(*data);
}

nlohmann::json SaveFile::decode(const std::string& data) {
    const auto text = scrambler_.unscramble(data);
    if (!text)
        return refuse("is not a scrambled save");
    // Provisional: the refusals below set it back to Unreadable. An empty text still counts as a
    // save, one without members.
    found_ = Found::Save;
    if (text->empty())
        return nlohmann::json::object();
    // Deeper documents are no save, and would exhaust the stack of the JSON writer.
    if (!stage::isJsonDepthWithin(*text, MaxDepth))
        return refuse("is nested too deeply to be a save");
    // The false turns parse errors into a discarded value instead of an exception.
    auto document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded())
        return refuse("does not hold JSON (damaged, or another key)");
    if (!document.is_object())
        return refuse("does not hold a JSON object");
    return document;
}

void SaveFile::dropOldCopies(const std::string& prefix) {
    auto copies = unreadableCopies(prefix);
    // With 7 copies, i + 5 < 7 holds for 0 and 1, so the two oldest go. Adding on the left avoids
    // the unsigned wrap that size() - 5 would cause with fewer than five.
    for (std::size_t i = 0; i + KeptUnreadableCopies < copies.size(); ++i) {
        std::error_code error;
        if (fs::remove(copies[i].second, error)) {
            stage::Log::write(stage::LogLevel::Warning, kTag,
                              "dropped the old unreadable copy " + copies[i].second.string() +
                                  " (the newest " + std::to_string(KeptUnreadableCopies) +
                                  " are kept)");
        }
    }
}

bool SaveFile::moveAside() {
    const std::string prefix = target_ + UnreadableSuffix;
    const auto copies = unreadableCopies(prefix);
    // Counts on from the highest number, not from how many there are: copies 3 to 7 lead to 8, so
    // an existing copy is not overwritten.
    const unsigned next = copies.empty() ? 1 : copies.back().first + 1;
    const std::string aside = prefix + std::to_string(next);
    if (!FileUtils::renameFile(target_, aside))
        return fail("cannot move " + target_ + " aside; not overwriting it", failureOf(errno));
    stage::Log::write(stage::LogLevel::Warning, kTag, "the unreadable save was kept as " + aside);
    movedAside_ = aside;
    // The old file is out of the way, so write may go on. Dropping comes after the rename so that
    // the new copy counts among those kept.
    found_ = Found::Nothing;
    dropOldCopies(prefix);
    return true;
}

bool SaveFile::fail(const std::string& message, Failure failure) {
    stage::Log::write(stage::LogLevel::Error, kTag, message);
    failure_ = failure;
    return false;
}

bool SaveFile::write(const nlohmann::json& document) {
    movedAside_.clear();
    failure_ = Failure::None;
    if (path_.empty())
        return fail("no writable folder; progress is kept in memory only", Failure::NoFolder);
    if (found_ == Found::NotAFile)
        return fail(path_ + " is not a regular file; not writing over it", Failure::NotAFile);
    if (found_ == Found::Unreadable && !moveAside())
        return false;
    // The replace handler turns invalid UTF-8 into replacement characters; the default handler
    // would throw and the write would be lost.
    if (!FileUtils::writeFile(
            target_, scrambler_.scramble(
                         document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))))
        return fail("cannot write " + path_, failureOf(errno));
    found_ = Found::Save;
    return true;
}

}  // namespace lanterra
