#include "app/main/ResourceSetup.h"

#include <cstdlib>

#include "platform/core/base/Log.h"
#include "platform/core/scene/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/text/FontCache.h"

#ifndef THIRTEEN_GENERATED_RESOURCES
#define THIRTEEN_GENERATED_RESOURCES "resources"
#endif
#ifndef THIRTEEN_SOURCE_RESOURCES
#define THIRTEEN_SOURCE_RESOURCES "resources"
#endif

namespace lanterra::viewer {

std::string ResourceSetup::generatedRoot() {
    const char* overridden = std::getenv("THIRTEEN_RESOURCES");
    return overridden && *overridden ? overridden : THIRTEEN_GENERATED_RESOURCES;
}

std::string ResourceSetup::sourceRoot() {
    return THIRTEEN_SOURCE_RESOURCES;
}

int ResourceSetup::configure(float frameHeight) {
    auto& director = stage::Director::getInstance();
    director.getView().setDesignResolutionSize({480, 320}, stage::View::Policy::FixedHeight);
    // Two pixels a point from 480 pixels of height up: the "hd" pictures stay sharp.
    const bool hd = frameHeight >= 480;
    director.setContentScaleFactor(hd ? 2.0f : 1.0f);
    auto& files = stage::FileUtils::getInstance();
    files.setResourceRoot(generatedRoot());
    files.setSearchPaths({"Resources-main", "Resources-gen", sourceRoot()});
    files.setSearchResolutionsOrder({hd ? "iphonehd" : "iphone"});
    int sheets = 0;
    auto& cache = stage::SpriteFrameCache::getInstance();
    while (files.isFileExist("pack-" + std::to_string(sheets) + ".plist") &&
           cache.addSpriteFramesWithFile("pack-" + std::to_string(sheets) + ".plist")) {
        ++sheets;
    }
    if (sheets == 0) {
        stage::Log::printf(stage::LogLevel::Warning, "viewer", "no sprite sheets under %s",
                           generatedRoot().c_str());
    }
    stage::FontCache::getInstance().addAliases("fonts/font-aliases.plist");
    return sheets;
}

}  // namespace lanterra::viewer
