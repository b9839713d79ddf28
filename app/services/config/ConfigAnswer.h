#pragma once
// Reads the configuration service's answer, which is outside input: text
// that is not a JSON object, a missing or non-integer "Code", or a body
// over the size limit is refused whole; a member of the wrong type reads as
// if it were absent, and a picture address that is not http or https is
// dropped. Every such finding is collected, so the caller logs one line.
// An answer nested deeper than its own shape needs is refused before it is
// parsed (the parser's values recurse once a level when they are freed),
// and only the first few campaigns and pictures of each are taken, so one
// answer cannot send the game fetching thousands of pictures.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/services/config/AppVersion.h"

namespace lanterra {

struct ConfigAnswer {
    static constexpr std::size_t MaxBytes = 1 << 20;
    // Root, "Info", a list of campaigns, a campaign, its "ImgUrls", and room to spare.
    static constexpr std::size_t MaxDepth = 8;
    // Events and promotions together.
    static constexpr std::size_t MaxCampaigns = 12;
    static constexpr std::size_t MaxPicturesPerCampaign = 2;

    int code = 0;
    std::string message;
    std::string url;
    std::optional<AppVersion> info;  // absent unless "Info" is an object

    // Null when the answer is refused; `problems` lists the reasons and
    // everything that was ignored.
    static std::optional<ConfigAnswer> parse(const std::string& text,
                                             std::vector<std::string>& problems);
};

}  // namespace lanterra
