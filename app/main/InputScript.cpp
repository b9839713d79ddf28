/*
 * Turns the text of an input script into a list of steps, checking the whole script before the
 * caller gets any of it. The text is cut into lines, comments and blank lines are dropped, and
 * each remaining line is read as a verb followed by that verb's arguments. The small readers share
 * one stream and take just the words they need, so a single check at the end of a line finds what
 * is left over. The first bad line ends the parse and leaves the caller's list untouched.
 */
#include "app/main/InputScript.h"

#include <cmath>
#include <sstream>
#include <utility>

#include "engine/core/Description.h"
#include "engine/tarn/CardText.h"

namespace lanterra {
namespace {

// Leaves p alone on failure. Coordinates are not held to the design area, so a point off the
// screen is accepted.
bool point(std::istringstream& in, stage::Vec2& p) {
    double x = 0, y = 0;
    if (!(in >> x >> y) || !std::isfinite(x) || !std::isfinite(y)) {
        return false;
    }
    p = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// Optional trailing frame count within [low, high].
bool frameCount(std::istringstream& in, int low, int high, int& frames) {
    // No word left means success with frames unchanged, so the caller must store the default
    // before calling.
    std::string word;
    if (!(in >> word)) {
        return true;
    }
    try {
        std::size_t used = 0;
        // stoi stops at the first character that is no digit, so "10x" gives 10 with used at 2 of
        // 3 characters and is refused. Text without a number, or one too large for an int, throws
        // and ends in the catch.
        frames = std::stoi(word, &used);
        return used == word.size() && frames >= low && frames <= high;
    } catch (...) {
        return false;
    }
}

// One card in the game's text, or false.
bool card(std::istringstream& in, std::string& out) {
    std::string word;
    if (!(in >> word)) {
        return false;
    }
    // One word may hold several cards, so the count is checked as well as the error. The card is
    // stored as the game describes it, not as typed, which gives different spellings of one card
    // the same text.
    const auto parsed = engine::tarn::parseCards(word);
    if (!parsed.error.empty() || parsed.cards.size() != 1) {
        return false;
    }
    out = engine::getDescription(parsed.cards.lowest());
    return true;
}

// The key a script names, or None.
stage::KeyCode keyNamed(const std::string& name) {
    using stage::KeyCode;
    static const std::pair<const char*, KeyCode> named[] = {
        {"back", KeyCode::Back}, {"enter", KeyCode::Enter}, {"space", KeyCode::Space},
        {"tab", KeyCode::Tab},   {"left", KeyCode::Left},   {"right", KeyCode::Right},
        {"up", KeyCode::Up},     {"down", KeyCode::Down},   {"backspace", KeyCode::Backspace},
        {"f11", KeyCode::F11}};
    for (const auto& [text, code] : named) {
        if (name == text) {
            return code;
        }
    }
    // Names match exactly, in lower case. A missing name is empty, becomes Other here and then
    // None, so the caller has one value to test for failure.
    const KeyCode single = name.size() == 1 ? stage::keyForCharacter(name[0]) : KeyCode::Other;
    return single == KeyCode::Other ? KeyCode::None : single;
}

// Expects a line with its comment removed and at least one word on it. On failure step may be half
// filled; the caller discards it.
bool parseLine(const std::string& line, ScriptStep& step, std::string& why) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    using Kind = ScriptStep::Kind;
    if (verb == "wait") {
        step.kind = Kind::Wait;
        // Reading an int stops at a decimal point: "wait 2.5" stores 2 here and is then refused
        // below for the leftover ".5".
        if (!(in >> step.frames) || step.frames < 0 || step.frames > 1000000) {
            why = "wait wants a number of frames from 0 to 1000000";
            return false;
        }
    } else if (verb == "tap") {
        step.kind = Kind::Tap;
        if (!point(in, step.from)) {
            why = "tap wants X Y";
            return false;
        }
        step.to = step.from;
    } else if (verb == "drag") {
        step.kind = Kind::Drag;
        // Set before the optional count is read: "drag 10 20 30 40" keeps the default, while "drag
        // 10 20 30 40 5" replaces it with 5.
        step.frames = ScriptStep::DefaultDragFrames;
        if (!point(in, step.from) || !point(in, step.to)) {
            why = "drag wants X1 Y1 X2 Y2 [frames]";
            return false;
        }
        if (!frameCount(in, 1, 10000, step.frames)) {
            why = "drag frames must be from 1 to 10000";
            return false;
        }
    } else if (verb == "key") {
        step.kind = Kind::Key;
        std::string name;
        in >> name;
        step.key = keyNamed(name);
        if (step.key == stage::KeyCode::None) {
            why =
                "key wants back, enter, space, tab, left, right, up, down, "
                "backspace, f11, a letter or a digit";
            return false;
        }
    } else if (verb == "screenshot" || verb == "dump") {
        step.kind = verb == "dump" ? Kind::Dump : Kind::Screenshot;
        // Read as one word, so a file name with a space fails at the end-of-line check.
        if (!(in >> step.file)) {
            why = verb + " wants a file name";
            return false;
        }
    } else if (verb == "tap-node") {
        step.kind = Kind::TapNode;
        // The node name or path travels in the file field, as it does for wait-for.
        if (!(in >> step.file)) {
            why = "tap-node wants a node name";
            return false;
        }
    } else if (verb == "wait-for") {
        step.kind = Kind::WaitFor;
        step.frames = ScriptStep::DefaultWaitForFrames;
        if (!(in >> step.file)) {
            why = "wait-for wants a node name";
            return false;
        }
        if (!frameCount(in, 1, 1000000, step.frames)) {
            why = "wait-for frames must be from 1 to 1000000";
            return false;
        }
    } else if (verb == "tap-card") {
        step.kind = Kind::TapCard;
        if (!card(in, step.card)) {
            why = "tap-card wants one card, such as 3s or 10♥";
            return false;
        }
    } else if (verb == "drag-card") {
        step.kind = Kind::DragCard;
        step.frames = ScriptStep::DefaultDragFrames;
        // Unlike drag, this takes no frame count; a third word is an error.
        if (!card(in, step.card) || !card(in, step.ontoCard)) {
            why = "drag-card wants two cards, such as 3s 10h";
            return false;
        }
    } else {
        why = "unknown step \"" + verb + "\"";
        return false;
    }
    std::string rest;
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
    // The count goes up on skipped lines too, so the number in an error matches the line in the
    // script file.
    for (int number = 1; std::getline(lines, line); ++number) {
        // The cut is at the first '#', even inside a word, so a name holding one is shortened
        // there.
        if (const auto hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        // The carriage return is in the set so that blank lines of a file with Windows line ends
        // are skipped too.
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        ScriptStep step;
        step.line = number;
        std::string why;
        if (!parseLine(line, step, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        result.push_back(step);
    }
    // Replaces what the caller's list held. A script of nothing but comments succeeds with an
    // empty list.
    steps = std::move(result);
    return true;
}

}  // namespace lanterra
