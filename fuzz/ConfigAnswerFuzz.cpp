// The configuration service's answer, which comes from the network: any
// text is refused or read, never a crash, and what is read stays within
// the answer's limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/services/config/ConfigAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> problems;
    const auto answer = lanterra::ConfigAnswer::parse(
        std::string(reinterpret_cast<const char*>(data), size), problems);
    if (!answer || !answer->info)
        return 0;
    const auto& info = *answer->info;
    if (info.events.size() + info.promotes.size() > lanterra::ConfigAnswer::MaxCampaigns)
        std::abort();
    for (const auto* campaigns : {&info.events, &info.promotes}) {
        for (const auto& [id, campaign] : *campaigns) {
            if (campaign.imgUrls.size() > lanterra::ConfigAnswer::MaxPicturesPerCampaign)
                std::abort();
        }
    }
    return 0;
}
