#pragma once
// The scene viewer's command line:
//   thirteen [--scene NAME] [--screenshot FILE] [--frames N] [--script FILE]
//            [--size WxH] [--fixed-step]
#include <optional>
#include <string>
#include <vector>

namespace lanterra::viewer {

struct ViewerOptions {
    static constexpr const char* DefaultScene = "demo.json";

    std::string scene = DefaultScene;
    std::string screenshot;  // empty: none
    std::optional<int> frames;
    std::string script;
    int width = 960;
    int height = 640;
    bool fixedStep = false;
    bool help = false;

    // False with the reason in `error` for an unknown option, a missing or bad value.
    static bool parse(const std::vector<std::string>& arguments, ViewerOptions& out,
                      std::string& error);
    static const char* usage();
};

}  // namespace lanterra::viewer
