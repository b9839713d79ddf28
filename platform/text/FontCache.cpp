/*
 * Turns a font name and a pixel size into an open SDL_ttf font and keeps it for later requests. A
 * name is tried as an alias first, then as a file on the search paths, and otherwise replaced by a
 * DejaVu font. The resolved path and the clamped size form the cache key, so two names that lead
 * to one file share a font. The cache owns the fonts: callers must not close them, and a pointer
 * obtained before clear() is dangling after it.
 */
#include "platform/text/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>

#include "platform/core/base/Log.h"
#include "platform/files/FileUtils.h"

namespace stage {
namespace {

constexpr const char* Regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* Bold = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
constexpr const char* BoldFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::string lower(std::string text) {
    // Taking unsigned char matters for UTF-8: std::tolower is undefined for the negative values
    // such bytes have as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

FontCache& FontCache::getInstance() {
    static FontCache cache;
    return cache;
}

FontCache::FontCache() {
    ready_ = TTF_WasInit() || TTF_Init() == 0;
    if (!ready_) {
        Log::printf(LogLevel::Error, "stage", "no font engine: %s", TTF_GetError());
    }
}

FontCache::~FontCache() {
    clear();
}

void FontCache::clear() {
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
    fonts_.clear();
}

bool FontCache::addAliases(const std::string& plist) {
    const auto dict = FileUtils::getInstance().getValueMapFromFile(plist);
    const auto slash = plist.find_last_of('/');
    // The slash stays on the folder: "fonts/list.plist" gives "fonts/", so the file "a.ttf" is
    // stored as "fonts/a.ttf".
    const std::string folder =
        slash == std::string::npos ? std::string() : plist.substr(0, slash + 1);
    for (const auto& [name, file] : dict) {
        aliases_[name] = folder + file.asString();
    }
    return !dict.empty();
}

std::string FontCache::resolve(const std::string& name) const {
    if (auto alias = aliases_.find(name); alias != aliases_.end()) {
        const std::string path = FileUtils::getInstance().fullPathForFilename(alias->second);
        if (!path.empty()) {
            return path;
        }
    }
    // Also reached when an alias exists but its file is not found.
    const std::string found =
        name.empty() ? std::string() : FileUtils::getInstance().fullPathForFilename(name);
    if (!found.empty()) {
        return found;
    }
    if (lower(name).find("bold") != std::string::npos) {
        return FileUtils::fileSize(Bold) ? Bold : BoldFallback;
    }
    return Regular;
}

TTF_Font* FontCache::getFont(const std::string& name, int pixelSize) {
    if (!ready_) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, 512);
    const std::string path = resolve(name);
    const auto key = std::make_pair(path, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr && path != Regular) {
        Log::printf(LogLevel::Warning, "stage", "font %s unusable, using DejaVu Sans",
                    path.c_str());
        font = TTF_OpenFont(Regular, pixelSize);
    }
    if (font == nullptr) {
        Log::printf(LogLevel::Error, "stage", "no font: %s", TTF_GetError());
        return nullptr;
    }
    // A fallback font is stored under the path that failed, so the next request neither tries that
    // file nor logs again.
    fonts_[key] = font;
    return font;
}

}  // namespace stage
