#pragma once
// Pictures from the network into the texture cache, keyed by their URL.
#include <functional>
#include <string>

namespace stage {
class Texture2D;
}

namespace gx {

// Calls back at once when the URL is cached; otherwise after the download,
// with the texture, or with null when the answer is not a 200 with a PNG
// or JPEG body (GIFs are refused).
void downloadImage(const std::string& url, std::function<void(stage::Texture2D*)> callback);

}  // namespace gx
