/*
 * Reads a sprite sheet's property list, loads its texture through TextureCache and files one
 * SpriteFrame per usable entry under its name. Frames from different sheets share one map, so
 * names must differ between sheets or the later one wins. The set of loaded sheets is only a
 * record for callers to query; loading does not consult it, and a repeated call reads the sheet
 * again.
 */
#include "platform/render/SpriteFrameCache.h"

#include <cstdio>

#include "platform/core/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/render/TextureCache.h"

namespace stage {
namespace {

bool parsePair(const std::string& text, float& a, float& b) {
    // sscanf returns the number of values converted, so empty or cut-off text fails the
    // comparison. Values read before the failure have already been written: "{3" sets a and leaves
    // b as it was.
    return std::sscanf(text.c_str(), " {%f ,%f }", &a, &b) == 2;
}

bool parseRect(const std::string& text, Rect& rect) {
    return std::sscanf(text.c_str(), " {{%f ,%f },{%f ,%f }}", &rect.origin.x, &rect.origin.y,
                       &rect.size.width, &rect.size.height) == 4;
}

std::string directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // The slash is kept so that a file name can be appended directly: "ui/a.plist" gives "ui/",
    // and a bare name gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string text(const PlistValue& dict, const char* key) {
    const PlistValue* value = dict.find(key);
    return value ? value->asString() : std::string();
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(plist);
    std::string error;
    const PlistValue::Dictionary root = FileUtils::getInstance().getValueMapFromFile(plist, &error);
    auto frames = root.find("frames");
    auto metadata = root.find("metadata");
    if (path.empty() || frames == root.end() || !frames->second.isDictionary()) {
        Log::printf(LogLevel::Warning, "stage", "sprite sheet %s unreadable: %s", plist.c_str(),
                    error.empty() ? "no frames" : error.c_str());
        return false;
    }
    const std::string textureName =
        metadata != root.end() ? text(metadata->second, "textureFileName") : std::string();
    // The texture name is taken relative to the sheet's resolved path, not to the name the caller
    // passed.
    Texture2D* texture = TextureCache::getInstance().addImage(directoryOf(path) + textureName);
    if (texture == nullptr) {
        Log::printf(LogLevel::Warning, "stage", "sprite sheet %s: texture '%s' missing",
                    plist.c_str(), textureName.c_str());
        return false;
    }
    for (const auto& [name, entry] : frames->second.asDictionary()) {
        Rect rect;
        Vec2 offset;
        Size source;
        const PlistValue* rotated = entry.find("rotated");
        // A bad entry is skipped and the others still load, so a true result does not promise that
        // each listed frame exists.
        if (!parseRect(text(entry, "frame"), rect) || rect.size.width <= 0 ||
            rect.size.height <= 0) {
            Log::printf(LogLevel::Warning, "stage", "sprite sheet %s: frame %s has no rectangle",
                        plist.c_str(), name.c_str());
            continue;
        }
        // The result is ignored because the offset is optional; missing text leaves the default. A
        // missing source size means the frame was not trimmed, so its own size serves.
        parsePair(text(entry, "offset"), offset.x, offset.y);
        if (!parsePair(text(entry, "sourceSize"), source.width, source.height)) {
            source = rect.size;
        }
        // A sprite already showing a frame of this name keeps the old one through its own RefPtr.
        frames_[name] =
            SpriteFrame::create(texture, rect, rotated && rotated->asBool(), offset, source);
    }
    // The key is the name as passed, not the full path, so ask isSpriteFramesWithFileLoaded with
    // the same spelling.
    loadedSheets_.insert(plist);
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return loadedSheets_.count(plist) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    // Cleared together with the frames, or sheets would still count as loaded with their frames
    // gone. The textures stay in TextureCache.
    loadedSheets_.clear();
}

}  // namespace stage
