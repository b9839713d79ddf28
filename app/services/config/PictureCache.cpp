#include "app/services/config/PictureCache.h"

#include <cstdint>

#include "gx/data/Md5.h"
#include "platform/core/base/RefPtr.h"
#include "platform/files/FileUtils.h"
#include "platform/plugin/PlatformProtocol.h"
#include "platform/render/Image.h"

namespace lanterra {

std::string PictureCache::fileNameFor(const std::string& url) {
    return gx::generateMd5(url) + (url.find(".png") != std::string::npos ? ".png" : ".jpg");
}

std::string PictureCache::pathFor(const std::string& url) {
    const std::string folder = stage::FileUtils::getInstance().getWritablePath();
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

}  // namespace lanterra
