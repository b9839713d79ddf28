#pragma once
// The game's command line. Without options the game starts at its launch
// scene; the rest serve demonstrations, end-to-end tests and the developers:
//   thirteen [--open SCREEN | --scene NAME] [--screenshot FILE] [--frames N]
//            [--script FILE] [--dump-nodes FILE] [--autoplay LEVEL] [--deals N]
//            [--frame-times FILE] [--deal-memory FILE] [--size WxH] [--fixed-step]
#include <optional>
#include <string>
#include <vector>

namespace lanterra {

struct GameOptions {
    // The screens --open knows.
    static const std::vector<std::string>& screens();

    std::string open;   // empty: the launch scene
    std::string scene;  // a scene file opened instead of a screen
    std::string screenshot;
    std::optional<int> frames;
    std::string script;
    std::string dumpNodes;
    std::string frameTimes;
    std::string dealMemory;
    int autoplayLevel = 0;
    int deals = 0;
    int width = 960;
    int height = 640;
    // --size was given: the window neither takes the stored size nor full screen.
    bool sized = false;
    bool fixedStep = false;
    bool help = false;

    // False with the reason in `error` for an unknown or repeated option, a
    // missing or bad value.
    static bool parse(const std::vector<std::string>& arguments, GameOptions& out,
                      std::string& error);
    static const char* usage();
    // "960x640", each side from 64 to 8192 pixels; false for anything else.
    static bool parseSize(const std::string& text, int& width, int& height);
    // Runs that end by themselves draw as fast as they can.
    bool isOffline() const;
};

}  // namespace lanterra
