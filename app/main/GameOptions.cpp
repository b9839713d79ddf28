/*
 * Turns the program's arguments into one options record, reading them left to right and stopping
 * at the first error. Each turn of the loop handles one option; those with a value fetch it
 * through two lambdas that also move the loop index past it. Results gather in a local record that
 * is copied to the caller at the very end, so a failed parse leaves the caller's options as they
 * were. Rules about two options together come after the loop, since arguments may stand in either
 * order.
 */
#include "app/main/GameOptions.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace lanterra {
namespace {

// Whole-string integer parse: from_chars skips no blanks and takes no plus sign, reports overflow
// in ec, and must stop exactly at the end, so "60x" fails. The range test runs after the store, so
// out can hold a rejected number: "9" for 1 to 6 writes 9 and returns false.
bool number(const std::string& text, int low, int high, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= low && out <= high;
}

}  // namespace

// Splits at the first lower-case x: "960x640" gives "960" and "640", while "960x640x2" leaves
// "640x2" for the height and fails. An empty side fails too. The width may already be written when
// the height is refused.
bool GameOptions::parseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    return x != std::string::npos && number(text.substr(0, x), 64, 8192, width) &&
           number(text.substr(x + 1), 64, 8192, height);
}

const std::vector<std::string>& GameOptions::screens() {
    // Built on the first call and kept, so the returned reference stays valid. The usage text and
    // the --open error spell these names out again and must change with the list.
    static const std::vector<std::string> names = {"home", "table-casino", "table-score",
                                                   "table-casino-new", "table-score-new"};
    return names;
}

const char* GameOptions::usage() {
    return "usage: thirteen [options]\n"
           "  --open SCREEN       open a screen after start-up: home, table-casino, table-score\n"
           "                      (resume the saved game of that mode), table-casino-new,\n"
           "                      table-score-new\n"
           "  --scene NAME        open a scene file instead (a developer's view)\n"
           "  --screenshot FILE   write a PNG of the last frame\n"
           "  --frames N          frames to run before the screenshot and exit (1 to 1000000)\n"
           "  --script FILE       scripted input: taps, drags, keys, waits, node and card taps\n"
           "  --dump-nodes FILE   write the running scene's nodes as JSON at the end\n"
           "  --autoplay LEVEL    a search of that level (1 to 6) plays the user's seat\n"
           "  --deals N           end after N deals have finished (1 to 100000)\n"
           "  --frame-times FILE  one line a frame: number, update ms, draw ms, wall ms\n"
           "  --deal-memory FILE  one line a finished deal: number, resident MB\n"
           "  --size WxH          window size in pixels (default: the size the window was\n"
           "                      left at, or 960x640), never full screen\n"
           "  --fixed-step        every frame lasts 1/60 s, whatever the clock says\n";
}

// GameRunner hides the window, drops vertical sync and uses the fixed clock when this is true. A
// node dump, frame times, deal memory or autoplay do not make a run offline by themselves.
bool GameOptions::isOffline() const {
    return !screenshot.empty() || !script.empty() || frames.has_value() || deals > 0;
}

bool GameOptions::parse(const std::vector<std::string>& arguments, GameOptions& out,
                        std::string& error) {
    GameOptions options;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Values are skipped by the index below, so what arrives here stands in an option's place.
        // The repeat test covers words with two dashes; a second -h passes.
        if (option.rfind("--", 0) == 0 && !seen.insert(option).second) {
            error = option + " is given twice";
            return false;
        }
        // A following word that starts with "--" counts as a missing value, so "--script
        // --fixed-step" is reported instead of taking the second option as a file name. A single
        // dash passes: "--deals -3" gets as far as the range check and fails there. Moving i does
        // not change option, a reference already bound to its own argument, so later messages
        // still name the right option.
        auto value = [&](std::string& into) {
            if (i + 1 >= arguments.size() || arguments[i + 1].rfind("--", 0) == 0) {
                error = option + " needs a value";
                return false;
            }
            into = arguments[++i];
            return true;
        };
        auto whole = [&](int low, int high, int& into) {
            std::string text;
            if (!value(text)) {
                return false;
            }
            if (!number(text, low, high, into)) {
                error = option + " wants a whole number from " + std::to_string(low) + " to " +
                        std::to_string(high) + ", not \"" + text + "\"";
                return false;
            }
            return true;
        };
        std::string text;
        bool ok = true;
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--fixed-step") {
            options.fixedStep = true;
        } else if (option == "--scene") {
            ok = value(options.scene);
        } else if (option == "--open") {
            ok = value(options.open);
            const auto& known = screens();
            if (ok && std::find(known.begin(), known.end(), options.open) == known.end()) {
                error =
                    "--open knows home, table-casino, table-score, table-casino-new and "
                    "table-score-new, not \"" +
                    options.open + "\"";
                ok = false;
            }
        } else if (option == "--screenshot") {
            ok = value(options.screenshot);
        } else if (option == "--script") {
            ok = value(options.script);
        } else if (option == "--dump-nodes") {
            ok = value(options.dumpNodes);
        } else if (option == "--frame-times") {
            ok = value(options.frameTimes);
        } else if (option == "--deal-memory") {
            ok = value(options.dealMemory);
        } else if (option == "--frames") {
            // The optional cannot be passed as an int&, hence the local. It is assigned even after
            // a failure, which does no harm because the whole record is then dropped.
            int frames = 0;
            ok = whole(1, 1000000, frames);
            options.frames = frames;
        } else if (option == "--autoplay") {
            ok = whole(1, 6, options.autoplayLevel);
        } else if (option == "--deals") {
            ok = whole(1, 100000, options.deals);
        } else if (option == "--size") {
            // Marks the size as chosen by the user even when it equals the default 960x640, which
            // comparing the numbers could not tell.
            options.sized = true;
            ok = value(text);
            if (ok && !parseSize(text, options.width, options.height)) {
                error = "--size wants WIDTHxHEIGHT in pixels from 64 to 8192, not \"" + text + "\"";
                ok = false;
            }
        } else {
            error = "unknown option \"" + option + "\"";
            ok = false;
        }
        if (!ok) {
            return false;
        }
    }
    if (!options.open.empty() && !options.scene.empty()) {
        error = "--open and --scene exclude each other";
        return false;
    }
    // A script or a deal limit already gives the run an end, and the picture is taken on that last
    // frame. Without either, and without --frames, the run would have no last frame to capture.
    if (!options.screenshot.empty() && !options.frames && options.script.empty() &&
        options.deals == 0) {
        // A screenshot with nothing else to wait for is taken after the first second.
        options.frames = 60;
    }
    out = options;
    return true;
}

}  // namespace lanterra
