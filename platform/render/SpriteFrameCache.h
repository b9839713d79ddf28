#pragma once
// Sprite frames by name, loaded from sprite sheets: an XML property list in
// the texture packer's layout (format 2: "frames" with "frame", "offset",
// "rotated", "sourceSize" per frame, "metadata" with "textureFileName") and
// the texture it names beside it.
#include <map>
#include <set>
#include <string>

#include "platform/core/base/RefPtr.h"
#include "platform/render/SpriteFrame.h"

namespace stage {

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // False, with a log line, when the sheet or its texture cannot be read;
    // frames already known are kept.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrames();

private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::set<std::string> loadedSheets_;
};

}  // namespace stage
