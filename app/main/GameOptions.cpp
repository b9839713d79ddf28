#include "app/main/ViewerOptions.h"

#include <charconv>

namespace lanterra::viewer {
namespace {

bool number(const std::string& text, int low, int high, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= low && out <= high;
}

bool size(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    return x != std::string::npos && number(text.substr(0, x), 64, 8192, width) &&
           number(text.substr(x + 1), 64, 8192, height);
}

}  // namespace

const char* ViewerOptions::usage() {
    return "usage: thirteen [--scene NAME] [--screenshot FILE] [--frames N] [--script FILE] "
           "[--size WxH] "
           "[--fixed-step]\n"
           "  --scene NAME       scene file to open (default demo.json)\n"
           "  --screenshot FILE  write a PNG of the frame after --frames N frames or at the end of "
           "the script\n"
           "  --frames N         frames to run before the screenshot and exit (1 to 1000000)\n"
           "  --script FILE      scripted input: taps, drags, keys, waits, screenshots\n"
           "  --size WxH         window size in pixels (default 960x640)\n"
           "  --fixed-step       every frame lasts 1/60 s, whatever the clock says\n";
}

bool ViewerOptions::parse(const std::vector<std::string>& arguments, ViewerOptions& out,
                          std::string& error) {
    ViewerOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= arguments.size() || arguments[i + 1].rfind("--", 0) == 0) {
                error = option + " needs a value";
                return false;
            }
            into = arguments[++i];
            return true;
        };
        std::string text;
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--fixed-step") {
            options.fixedStep = true;
        } else if (option == "--scene") {
            if (!value(options.scene)) {
                return false;
            }
        } else if (option == "--screenshot") {
            if (!value(options.screenshot)) {
                return false;
            }
        } else if (option == "--script") {
            if (!value(options.script)) {
                return false;
            }
        } else if (option == "--frames") {
            int frames = 0;
            if (!value(text)) {
                return false;
            }
            if (!number(text, 1, 1000000, frames)) {
                error = "--frames wants a whole number from 1 to 1000000, not \"" + text + "\"";
                return false;
            }
            options.frames = frames;
        } else if (option == "--size") {
            if (!value(text)) {
                return false;
            }
            if (!size(text, options.width, options.height)) {
                error = "--size wants WIDTHxHEIGHT in pixels from 64 to 8192, not \"" + text + "\"";
                return false;
            }
        } else {
            error = "unknown option \"" + option + "\"";
            return false;
        }
    }
    if (!options.screenshot.empty() && !options.frames && options.script.empty()) {
        // A screenshot with nothing else to wait for is taken after the first second.
        options.frames = 60;
    }
    out = options;
    return true;
}

}  // namespace lanterra::viewer
