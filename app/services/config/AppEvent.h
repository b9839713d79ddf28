#pragma once
// One campaign of the configuration service: an event or a promotion with
// its link, the application it advertises and its pictures. A picture is
// shown only from the local cache; the flag beside its URL tells whether
// the cached file is known to be there.
#include <map>
#include <string>

namespace lanterra {

struct AppEvent {
    int id = 0;
    std::string link;
    std::map<std::string, bool> imgUrls;
    std::string title;
    std::string content;
    float bonusAdd = 0;
    float bonusMulti = 0;
    int eventType = 0;
    std::string bundleId;

    // Marks the pictures found in the cache; ready when all of them are
    // (a campaign without pictures is ready).
    bool iSReadyForShow();
    // The cache path of the i-th picture in URL order; empty when out of range.
    std::string getImgPath(std::size_t i) const;
};

}  // namespace lanterra
