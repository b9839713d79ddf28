/*
 * Turns resource names into paths by probing the disk in search order, and separately reads,
 * replaces and inspects files given by plain path. The readers that take a name go through
 * fullPathForFilename and hand the result to the plain-path or property list reader. Nothing is
 * cached, so a change to the root or the search lists takes effect at the next lookup. Writing and
 * the clearing of leftovers share one temporary name pattern and must keep agreeing on it.
 */
#include "platform/files/FileUtils.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "platform/files/PropertyList.h"

namespace stage {
namespace fs = std::filesystem;
namespace {

// mkstemp fills the six X with letters and digits.
constexpr std::string_view kTemporaryPattern = ".XXXXXX";

// The length is tested first, which keeps the later index in range. For the base "save.json",
// "save.json.a1B2c3" passes, while "save.json.a1" fails on length.
bool isTemporaryOf(const std::string& name, const std::string& base) {
    if (name.size() != base.size() + kTemporaryPattern.size() ||
        name.compare(0, base.size(), base) != 0 || name[base.size()] != '.') {
        return false;
    }
    for (std::size_t i = base.size() + 1; i < name.size(); ++i) {
        // isalnum is undefined for negative values, which a plain char can hold for bytes above
        // 127.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c))
            return false;
    }
    return true;
}

std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

bool isRegularFile(const fs::path& path) {
    // The error_code overload makes a failed lookup answer false instead of throwing.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// write may accept only part of the data, so the loop resumes after the bytes already taken. On
// failure errno is left as the failing call set it, for writeFile to save. Empty data skips the
// loop but is still synced.
bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const auto written = ::write(fd, data.data() + done, data.size() - done);
        if (written < 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return ::fsync(fd) == 0;
}

// The rename is only durable once the folder's entry is on the disk too.
void syncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which open would reject, so the current folder
    // stands in.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

std::string FileUtils::getWritablePath() const {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv(DataDirVariable); dir && *dir) {
        std::error_code error;
        fs::create_directories(dir, error);
        // create_directories also returns false for a folder that already exists, so success is
        // judged by what is there afterwards.
        return fs::is_directory(dir, error) ? withSlash(dir) : std::string();
    }
    char* pref = SDL_GetPrefPath("orvane", "thirteen");
    if (!pref)
        return {};
    // The text must be copied before SDL_free releases it.
    std::string path = withSlash(pref);
    SDL_free(pref);
    return path;
}

void FileUtils::setResourceRoot(const std::string& root) {
    resourceRoot_ = root;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_ = paths;
}

void FileUtils::addSearchPath(const std::string& path) {
    searchPaths_.push_back(path);
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& directories) {
    resolutions_ = directories;
}

std::string FileUtils::resolve(const std::string& searchPath) const {
    if (!searchPath.empty() && searchPath.front() == '/')
        return withSlash(searchPath);
    // An empty root adds no slash, so the path stays relative to the working directory instead of
    // becoming absolute. An empty search path gives the root alone, which fullPathForFilename uses
    // for its last entry.
    return withSlash(resourceRoot_) + withSlash(searchPath);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty())
        return {};
    if (filename.front() == '/')
        return isRegularFile(filename) ? filename : std::string();
    // The resource root itself is always searched last.
    std::vector<std::string> paths = searchPaths_;
    paths.emplace_back();
    // With root "res", search path "img", resolution "hd" and the name "a.png", the order is
    // res/img/hd/a.png, res/img/a.png, res/hd/a.png, res/a.png.
    for (const auto& searchPath : paths) {
        const std::string base = resolve(searchPath);
        for (const auto& resolution : resolutions_) {
            const std::string candidate = base + withSlash(resolution) + filename;
            if (isRegularFile(candidate))
                return candidate;
        }
        if (isRegularFile(base + filename))
            return base + filename;
    }
    return {};
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    const std::string path = fullPathForFilename(filename);
    if (path.empty())
        return {};
    return readFile(path).value_or(std::string());
}

PlistValue::Dictionary FileUtils::getValueMapFromFile(const std::string& filename,
                                                      std::string* error) const {
    std::string reason;
    const std::string path = fullPathForFilename(filename);
    std::optional<PlistValue> value;
    if (path.empty()) {
        reason = filename + " is on no search path";
    } else if (value = PropertyList::readFile(path, reason); value && !value->isDictionary()) {
        reason = path + ": the top value is not a dictionary";
    }
    // On success the reason is still empty, so a message left in the caller's string by an earlier
    // call is cleared.
    if (error)
        *error = reason;
    return value ? value->asDictionary() : PlistValue::Dictionary{};
}

std::optional<std::string> FileUtils::readFile(const std::string& path) {
    // Checked before opening: opening a fifo would wait for a writer for ever.
    if (!isRegularFile(path))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return data;
}

std::optional<std::uintmax_t> FileUtils::fileSize(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    return size;
}

bool FileUtils::writeFile(const std::string& path, const std::string& data) {
    const fs::path target(path);
    std::string temporary = path + std::string(kTemporaryPattern);
    // mkstemp writes the name it chose back into this string, and the rename or unlink below
    // depends on that.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool done = writeAll(fd, data);
    // Saved at once, because the close and unlink that follow can overwrite errno.
    int reason = done ? 0 : errno;
    // A close error is recorded only when the writing succeeded, so the first cause is the one
    // reported.
    if (::close(fd) != 0 && done) {
        done = false;
        reason = errno;
    }
    if (done && ::rename(temporary.c_str(), path.c_str()) != 0) {
        done = false;
        reason = errno;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        // The caller tells a full disk from a folder it may not write.
        errno = reason;
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

FileUtils::PathKind FileUtils::pathKind(const std::string& path) {
    std::error_code error;
    // symlink_status looks at the link itself and status at what it leads to. A link to a deleted
    // file therefore passes the first test and fails the second, giving DanglingLink.
    const auto link = fs::symlink_status(path, error);
    if (error || !fs::exists(link))
        return PathKind::Missing;
    const auto target = fs::status(path, error);
    if (error || !fs::exists(target))
        return PathKind::DanglingLink;
    return fs::is_regular_file(target) ? PathKind::RegularFile : PathKind::NotAFile;
}

// canonical needs the whole path to exist. For a file not yet written it fails, and the path comes
// back unchanged.
std::string FileUtils::followLinks(const std::string& path) {
    std::error_code error;
    const auto resolved = fs::canonical(path, error);
    return error ? path : resolved.string();
}

int FileUtils::removeStaleTemporaries(const std::string& path) {
    const fs::path target(path);
    const std::string base = target.filename().string();
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::error_code error;
    int removed = 0;
    // A folder that cannot be opened yields the end iterator, so the loop is skipped and the count
    // is 0.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // is_regular_file follows links, so a link to a regular file has to be excluded
        // separately.
        if (isTemporaryOf(name, base) && entry.is_regular_file(error) && !entry.is_symlink(error) &&
            fs::remove(entry.path(), error)) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace stage
