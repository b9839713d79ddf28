#include "app/main/InputScript.h"

#include <cmath>
#include <sstream>

namespace lanterra::viewer {
namespace {

bool point(std::istringstream& in, stage::Vec2& p) {
    double x = 0, y = 0;
    if (!(in >> x >> y) || !std::isfinite(x) || !std::isfinite(y)) {
        return false;
    }
    p = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

bool parseLine(const std::string& line, ScriptStep& step, std::string& why) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    std::string rest;
    if (verb == "wait") {
        step.kind = ScriptStep::Kind::Wait;
        if (!(in >> step.frames) || step.frames < 0 || step.frames > 1000000) {
            why = "wait wants a number of frames from 0 to 1000000";
            return false;
        }
    } else if (verb == "tap") {
        step.kind = ScriptStep::Kind::Tap;
        if (!point(in, step.from)) {
            why = "tap wants X Y";
            return false;
        }
        step.to = step.from;
    } else if (verb == "drag") {
        step.kind = ScriptStep::Kind::Drag;
        if (!point(in, step.from) || !point(in, step.to)) {
            why = "drag wants X1 Y1 X2 Y2 [frames]";
            return false;
        }
        step.frames = 10;
        if (in >> rest) {
            try {
                step.frames = std::stoi(rest);
            } catch (...) {
                step.frames = -1;
            }
            if (step.frames < 1 || step.frames > 10000) {
                why = "drag frames must be from 1 to 10000";
                return false;
            }
        }
    } else if (verb == "key") {
        step.kind = ScriptStep::Kind::Key;
        std::string name;
        in >> name;
        if (name == "back") {
            step.key = stage::KeyCode::Back;
        } else if (name == "enter") {
            step.key = stage::KeyCode::Enter;
        } else if (name == "space") {
            step.key = stage::KeyCode::Space;
        } else {
            why = "key wants back, enter or space";
            return false;
        }
    } else if (verb == "screenshot") {
        step.kind = ScriptStep::Kind::Screenshot;
        if (!(in >> step.file)) {
            why = "screenshot wants a file name";
            return false;
        }
    } else {
        why = "unknown step \"" + verb + "\"";
        return false;
    }
    if (in >> rest) {
        why = "unexpected \"" + rest + "\" at the end";
        return false;
    }
    return true;
}

}  // namespace

bool InputScript::parse(const std::string& text, std::vector<ScriptStep>& steps,
                        std::string& error) {
    std::vector<ScriptStep> result;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (const auto hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        ScriptStep step;
        std::string why;
        if (!parseLine(line, step, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        result.push_back(step);
    }
    steps = std::move(result);
    return true;
}

}  // namespace lanterra::viewer
