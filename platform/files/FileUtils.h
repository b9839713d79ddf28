#pragma once
// Where the game's files live. Resources are found by name on an ordered list
// of search paths, each tried with every resolution directory first (the
// content scale's folders) and then on its own; relative search paths hang
// below the resource root, which is itself searched last. Everything the game writes goes to one
// per-user folder: SDL's pref path for "orvane"/"thirteen", or the folder named by
// THIRTEEN_DATA_DIR (the CLI and the tests point it elsewhere).
//
// Whole-file writes never leave half a file: the data goes to a temporary file
// in the same folder ("<name>.XXXXXX"), is flushed to the disk and then
// renamed over the old one. A write killed half-way leaves its temporary;
// removeStaleTemporaries clears them (under the data lock, so that no live
// write loses its own).
// Main thread only, like the rest of the engine, except the plain-path
// functions, which hold no state (the save writer's thread uses them).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/PlistValue.h"

namespace stage {

class FileUtils {
public:
    static constexpr const char* DataDirVariable = "THIRTEEN_DATA_DIR";

    // What a path names, symbolic links followed.
    enum class PathKind { Missing, RegularFile, DanglingLink, NotAFile };

    static FileUtils& getInstance();

    // The writable folder, ending in '/', created when missing; empty when it
    // can be neither found nor created.
    std::string getWritablePath() const;

    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return resourceRoot_; }
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    void setSearchResolutionsOrder(const std::vector<std::string>& directories);
    const std::vector<std::string>& getSearchResolutionsOrder() const { return resolutions_; }

    // The path of the first match on the search paths (an existing absolute
    // path is taken as it is); empty when the file is nowhere.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const {
        return !fullPathForFilename(filename).empty();
    }
    // A resource's contents found by name; empty when it is nowhere.
    std::string getStringFromFile(const std::string& filename) const;
    // A resource property list's top dictionary; empty when it is missing,
    // damaged or not a dictionary, with the reason in `error` when given.
    PlistValue::Dictionary getValueMapFromFile(const std::string& filename,
                                               std::string* error = nullptr) const;

    // Plain paths, no search.
    static std::optional<std::string> readFile(const std::string& path);
    static std::optional<std::uintmax_t> fileSize(const std::string& path);
    // False with errno telling why (ENOSPC, EROFS, EACCES ...).
    static bool writeFile(const std::string& path, const std::string& data);
    static bool renameFile(const std::string& from, const std::string& to);
    static PathKind pathKind(const std::string& path);
    // The file a write of `path` must replace: every symbolic link followed,
    // so that the link stays and its target gets the new contents.
    static std::string followLinks(const std::string& path);
    // Removes the temporaries of interrupted writes of `path`; how many went.
    static int removeStaleTemporaries(const std::string& path);

private:
    FileUtils() = default;
    std::string resolve(const std::string& searchPath) const;

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::vector<std::string> resolutions_;
};

}  // namespace stage
