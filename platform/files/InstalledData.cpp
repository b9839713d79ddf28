/*
 * Joins a relative path fixed at build time to the program's folder as SDL reports it, and accepts
 * the result only if it is an existing directory.
 */
#include "platform/files/InstalledData.h"

#include <SDL_filesystem.h>

#include <filesystem>
#include <system_error>

#ifndef THIRTEEN_INSTALLED_DATA
#define THIRTEEN_INSTALLED_DATA "../share/games/thirteen"
#endif

namespace stage {

std::string InstalledData::folder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr)
        return {};
    const std::filesystem::path candidate = std::filesystem::path(base) / THIRTEEN_INSTALLED_DATA;
    SDL_free(base);
    std::error_code error;
    if (!std::filesystem::is_directory(candidate, error))
        return {};
    // Resolves the ".." steps and links, so the caller gets a plain absolute path.
    return std::filesystem::canonical(candidate, error).string();
}

std::string InstalledData::folderOr(const std::string& buildFolder) {
    std::string installed = folder();
    return installed.empty() ? buildFolder : installed;
}

}  // namespace stage
