/*
 * Works out which of three resource packages suits a screen, points the engine at its folders and
 * fills the sprite frame cache from them. choose() gives an index and configure() takes one,
 * lowering it when the folder is absent. The result is kept in the engine's shared director, file
 * and font objects, not here. loadSpriteSheets() finds its sheets through the same file object, so
 * configure() has to run before it.
 */
#include "app/main/ResourcePackages.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/core/scene/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/files/InstalledData.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/text/FontCache.h"

#ifndef THIRTEEN_GENERATED_RESOURCES
#define THIRTEEN_GENERATED_RESOURCES "resources"
#endif
#ifndef THIRTEEN_SOURCE_RESOURCES
#define THIRTEEN_SOURCE_RESOURCES "resources"
#endif

namespace lanterra {
namespace {

// Each row's index equals its position, because get() subscripts by position. Rows rise in content
// scale, which is what makes stepping down in configure() move to a less sharp package.
constexpr ResourcePackage Packages[] = {
    {0, 1.0f, "iphone", "resources-iphone", "Resources-main/iphone"},
    {1, 2.0f, "iphonehd", "resources-iphonehd", "Resources-main/iphonehd"},
    {2, 4.0f, "ipadhd", "resources-ipadhd", "Resources-main/ipadhd"},
};

constexpr stage::Size DesignSize{480, 320};

const char* const FixedSearchPaths[] = {
    "Resources-gen",        "Resources-gen/scenes",     "Resources-gen/fonts",
    "Resources-gen/auto",   "Resources-gen/spine",      "Resources-main",
    "Resources-main/sound", "Resources-main/particles",
};

std::string fromEnvironment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value != nullptr && *value != '\0' ? value : fallback;
}

}  // namespace

const ResourcePackage& ResourcePackages::get(int index) {
    // An index out of range lands on the nearest end: -1 gives the first row, 7 the last. The
    // upper bound must follow the table's length.
    return Packages[std::clamp(index, 0, 2)];
}

int ResourcePackages::choose(int screenSize, stage::Size frame) {
    if (screenSize >= 1 && screenSize <= 3) {
        return screenSize - 1;
    }
    // The tighter direction decides: 1440 × 640 gives min(3, 2) = 2 and so index 1, although its
    // width alone would reach 3.
    const float r = std::min(frame.width / DesignSize.width, frame.height / DesignSize.height);
    return r >= 3 ? 2 : r >= 1 ? 1 : 0;
}

// An installed game keeps the generated and the hand-written files in one folder.
std::string ResourcePackages::generatedRoot() {
    return fromEnvironment("THIRTEEN_RESOURCES",
                           stage::InstalledData::folderOr(THIRTEEN_GENERATED_RESOURCES));
}

std::string ResourcePackages::sourceRoot() {
    return fromEnvironment("THIRTEEN_SOURCE_RESOURCES",
                           stage::InstalledData::folderOr(THIRTEEN_SOURCE_RESOURCES));
}

const ResourcePackage& ResourcePackages::configure(int chosen) {
    const std::string generated = generatedRoot();
    int index = std::clamp(chosen, 0, 2);
    // Only the packages a build generates are there; use the sharpest of those.
    while (index > 0 && !std::filesystem::is_directory(generated + "/" + get(index).searchPath)) {
        // Index 0 is not tested for a folder, so it is the answer even when no package folder
        // exists.
        --index;
    }
    const ResourcePackage& package = get(index);
    auto& director = stage::Director::getInstance();
    director.getView().setDesignResolutionSize(DesignSize, stage::View::Policy::FixedHeight);
    director.setContentScaleFactor(package.contentScale);
    auto& files = stage::FileUtils::getInstance();
    files.setResourceRoot(generated);
    std::vector<std::string> paths(std::begin(FixedSearchPaths), std::end(FixedSearchPaths));
    paths.emplace_back(package.searchPath);
    // The hand-written data lives in the source tree, beside the generated files.
    paths.push_back(sourceRoot());
    files.setSearchPaths(paths);
    files.setSearchResolutionsOrder({package.directory, package.resourcesDirectory});
    stage::FontCache::getInstance().addAliases("fonts/font-aliases.plist");
    return package;
}

bool ResourcePackages::loadSpriteSheets(int& loaded, std::string& error) {
    auto& files = stage::FileUtils::getInstance();
    auto& cache = stage::SpriteFrameCache::getInstance();
    loaded = 0;
    // `loaded` is both the count and the number of the next sheet: with pack-0 and pack-1 present
    // it ends at 2. A gap in the numbers ends the search.
    for (;; ++loaded) {
        const std::string sheet = "pack-" + std::to_string(loaded) + ".plist";
        if (!files.isFileExist(sheet)) {
            break;
        }
        // Sheets added before the failing one are not taken back, and `loaded` keeps their count.
        if (!cache.addSpriteFramesWithFile(sheet)) {
            const std::string picture = "pack-" + std::to_string(loaded) + ".png";
            error = files.isFileExist(picture)
                        ? "the sprite sheet " + files.fullPathForFilename(sheet) + " is damaged"
                        : "the picture " + picture + " of the sprite sheet " +
                              files.fullPathForFilename(sheet) + " is missing";
            return false;
        }
    }
    // Without this test a first sheet that is absent would look like a normal end of the list.
    if (loaded == 0) {
        error = "no sprite sheet pack-0.plist under " + generatedRoot();
        return false;
    }
    return true;
}

}  // namespace lanterra
