/*
 * Tracks which pictures of a campaign are on disk and gives their cache paths.
 */
#include "app/services/config/AppEvent.h"

#include <filesystem>
#include <iterator>

#include "app/services/config/PictureCache.h"

namespace lanterra {

bool AppEvent::iSReadyForShow() {
    bool ready = true;
    for (auto& [url, cached] : imgUrls) {
        if (!cached) {
            // A flag once set is trusted without another look at the disk.
            std::error_code error;
            // The error_code overload makes a failed lookup read as false instead of throwing.
            cached = std::filesystem::is_regular_file(PictureCache::pathFor(url), error);
        }
        ready = ready && cached;
    }
    return ready;
}

std::string AppEvent::getImgPath(std::size_t i) const {
    if (i >= imgUrls.size())
        return {};
    return PictureCache::pathFor(std::next(imgUrls.begin(), static_cast<long>(i))->first);
}

}  // namespace lanterra
