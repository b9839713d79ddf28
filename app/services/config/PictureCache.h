#pragma once
// Where downloaded campaign pictures are kept: the writable folder, under
// the MD5 of the picture's whole URL and ".png" or ".jpg". The name never
// comes from the URL's path, so an answer cannot place a file anywhere else.
// Pictures that no answer names any more are removed, so the folder holds
// only what the current campaigns show.
#include <cstdint>
#include <set>
#include <string>

namespace lanterra {

class PictureCache {
public:
    // The file name alone: MD5 of the URL, then ".png" when the URL
    // contains ".png", else ".jpg".
    static std::string fileNameFor(const std::string& url);
    // The full path in the writable folder; empty when there is none.
    static std::string pathFor(const std::string& url);
    // Only absolute http and https addresses are fetched.
    static bool isDownloadableUrl(const std::string& url);
    // Whether the bytes are a PNG or JPEG picture that decodes.
    static bool isPicture(const std::string& data);
    // Writes the picture whole or not at all.
    static bool store(const std::string& url, const std::string& data);
    // Whether a file name is one the cache gives (32 hex digits, .png or .jpg).
    static bool isCacheFileName(const std::string& name);
    // The bytes of every cached picture in the writable folder.
    static std::uintmax_t cachedBytes();
    // Removes every cached picture that is not one of these addresses';
    // other files in the folder are left alone.
    static void keepOnly(const std::set<std::string>& urls);
};

}  // namespace lanterra
