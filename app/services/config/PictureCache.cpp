/*
 * Maps picture URLs to files in the writable folder and prunes that folder. Names come from
 * fileNameFor alone: pathFor and store use it to write, and keepOnly computes the same names again
 * to decide what stays. cachedBytes and keepOnly both walk the folder through
 * forEachCachedPicture, which passes on only regular files whose names have the cache's shape. No
 * index is held in memory, so the folder is the whole state.
 */
#include "app/services/config/PictureCache.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>

#include "gx/data/Md5.h"
#include "platform/core/base/RefPtr.h"
#include "platform/files/FileUtils.h"
#include "platform/plugin/PlatformProtocol.h"
#include "platform/render/Image.h"

namespace lanterra {

std::string PictureCache::fileNameFor(const std::string& url) {
    // The ".png" may stand anywhere, so "a.png?v=2" gives a .png name, while "a.PNG" gives .jpg
    // because the search is case-sensitive.
    return gx::generateMd5(url) + (url.find(".png") != std::string::npos ? ".png" : ".jpg");
}

std::string PictureCache::pathFor(const std::string& url) {
    const std::string folder = stage::FileUtils::getInstance().getWritablePath();
    // The two are joined without a separator, so the folder path has to end in one.
    return folder.empty() ? std::string() : folder + fileNameFor(url);
}

bool PictureCache::isDownloadableUrl(const std::string& url) {
    return veltro::plugin::PlatformProtocol::isOpenableUrl(url);
}

bool PictureCache::isPicture(const std::string& data) {
    stage::RefPtr<stage::Image> image(new stage::Image());
    image->release();
    return image->initWithImageData(reinterpret_cast<const std::uint8_t*>(data.data()),
                                    data.size());
}

bool PictureCache::store(const std::string& url, const std::string& data) {
    const std::string path = pathFor(url);
    return !path.empty() && stage::FileUtils::writeFile(path, data);
}

bool PictureCache::isCacheFileName(const std::string& name) {
    constexpr std::size_t Digits = 32;
    // The size test guards substr, which throws when its start lies past the end. A name of 32
    // characters or fewer gets an empty extension and fails below before all_of can read beyond
    // its end.
    const std::string extension = name.size() > Digits ? name.substr(Digits) : std::string();
    return (extension == ".png" || extension == ".jpg") &&
           std::all_of(name.begin(), name.begin() + Digits,
                       [](unsigned char c) { return std::isxdigit(c) != 0 && !std::isupper(c); });
}

namespace {

template <class F>
void forEachCachedPicture(F&& visit) {
    const std::string folder = stage::FileUtils::getInstance().getWritablePath();
    if (folder.empty())
        return;
    // With an error code passed in, a folder that cannot be opened gives an end iterator and the
    // loop runs zero times.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) &&
            PictureCache::isCacheFileName(entry.path().filename().string()))
            visit(entry);
    }
}

}  // namespace

std::uintmax_t PictureCache::cachedBytes() {
    std::uintmax_t bytes = 0;
    forEachCachedPicture([&bytes](const std::filesystem::directory_entry& entry) {
        std::error_code error;
        const auto size = entry.file_size(error);
        // On failure file_size returns the largest uintmax_t, which would wrap the sum, so such a
        // file counts as zero.
        bytes += error ? 0 : size;
    });
    return bytes;
}

void PictureCache::keepOnly(const std::set<std::string>& urls) {
    // The URLs are hashed because a file name cannot be turned back into its URL. An empty set
    // removes every cached picture.
    std::set<std::string> kept;
    for (const std::string& url : urls)
        kept.insert(fileNameFor(url));
    forEachCachedPicture([&kept](const std::filesystem::directory_entry& entry) {
        std::error_code error;
        if (kept.count(entry.path().filename().string()) == 0)
            std::filesystem::remove(entry.path(), error);
    });
}

}  // namespace lanterra
