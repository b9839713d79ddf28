/*
 * Fetches a picture in two stages: the worker handler checks and decodes the response and leaves
 * the image in its user data, then the completion callback turns that image into a texture cached
 * under the URL. Empty user data is how a failure travels from one stage to the other.
 */
#include "gx/image/Download.h"

#include "platform/core/base/RefPtr.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpResponse.h"
#include "platform/render/Image.h"
#include "platform/render/TextureCache.h"

namespace gx {

void downloadImage(const std::string& url, std::function<void(stage::Texture2D*)> callback) {
    // Only finished downloads are found here; a second call during the first one's transfer sends
    // its own request.
    if (stage::Texture2D* cached = stage::TextureCache::getInstance().getTextureForKey(url)) {
        if (callback) {
            callback(cached);
        }
        return;
    }
    stage::HttpRequest request;
    request.url = url;
    request.onWorker = [](stage::HttpResponse& response) {
        const std::string& data = response.getResponseData();
        if (!response.isSucceed() || response.getResponseCode() != 200 || data.size() < 3 ||
            data.compare(0, 3, "GIF") == 0) {
            return;
        }
        // Decoded here, off the main thread; only the cache is touched there.
        auto image = std::make_shared<stage::RefPtr<stage::Image>>(new stage::Image());
        (*image)->release();
        if ((*image)->initWithImageData(reinterpret_cast<const std::uint8_t*>(data.data()),
                                        data.size())) {
            response.getUserData() = image;
        }
    };
    request.callback = [url, callback = std::move(callback)](const stage::HttpResponse& response) {
        stage::Texture2D* texture = nullptr;
        // The type must match the stored shared_ptr exactly, otherwise any_cast gives null and the
        // callback gets no texture.
        if (const auto* image = std::any_cast<std::shared_ptr<stage::RefPtr<stage::Image>>>(
                &response.getUserData())) {
            texture = stage::TextureCache::getInstance().addImage((*image)->get(), url);
        }
        if (callback) {
            callback(texture);
        }
    };
    stage::HttpClient::getInstance().send(std::move(request));
}

}  // namespace gx
