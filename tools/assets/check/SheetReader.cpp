/*
 * Parses a sprite-sheet property list into a `Sheet` and refuses it at the first malformed part.
 * `read` finds the frames and metadata dictionaries with `valueOf`, takes the texture's name and
 * size, then has `readFrame` fill each frame through the two text parsers. It checks form only;
 * whether frames fit the texture is left to the caller.
 */
#include "check/SheetReader.h"

#include <cmath>
#include <cstdio>
#include <pugixml.hpp>

namespace assets {

namespace {

// A property-list dictionary: <key> elements each followed by their value element.
pugi::xml_node valueOf(pugi::xml_node dict, const char* key) {
    // Only direct children are visited, so a key of the same name inside a nested dictionary is
    // not found. A missing key gives a null node, whose name and text pugixml returns as empty
    // strings, so callers may chain calls on the result.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        if (std::string(k.child_value()) == key)
            return k.next_sibling();
    }
    return {};
}

bool readFrame(pugi::xml_node dict, SheetFrame& frame, std::string& why) {
    pugi::xml_node rect = valueOf(dict, "frame");
    if (!rect || !SheetReader::parseRect(rect.child_value(), frame.frame)) {
        why = "no valid frame rectangle";
        return false;
    }
    pugi::xml_node rotated = valueOf(dict, "rotated");
    // Property lists write booleans as empty elements, so the value is the tag name and not the
    // text.
    if (!rotated ||
        (std::string(rotated.name()) != "true" && std::string(rotated.name()) != "false")) {
        why = "no rotated flag";
        return false;
    }
    frame.rotated = std::string(rotated.name()) == "true";
    pugi::xml_node offset = valueOf(dict, "offset");
    if (!offset || !SheetReader::parsePair(offset.child_value(), frame.offsetX, frame.offsetY)) {
        why = "no valid offset";
        return false;
    }
    double sw = 0, sh = 0;
    pugi::xml_node source = valueOf(dict, "sourceSize");
    if (!source || !SheetReader::parsePair(source.child_value(), sw, sh) || sw <= 0 || sh <= 0) {
        why = "no valid source size";
        return false;
    }
    frame.sourceW = static_cast<int>(sw);
    frame.sourceH = static_cast<int>(sh);
    return true;
}

}  // namespace

bool SheetReader::parsePair(const std::string& text, double& a, double& b) {
    int used = 0;
    // `%n` stores how many characters were consumed and is not counted in the result. For `{3,4}`
    // it stores 5, the full length; for `{3,4}x` it is 5 against a length of 6, and without the
    // closing brace it is never reached and stays 0. `%lf` also accepts infinity and NaN, hence
    // the finite test.
    if (std::sscanf(text.c_str(), " {%lf ,%lf } %n", &a, &b, &used) != 2)
        return false;
    return used == static_cast<int>(text.size()) && std::isfinite(a) && std::isfinite(b);
}

bool SheetReader::parseRect(const std::string& text, FrameRect& rect) {
    int used = 0;
    if (std::sscanf(text.c_str(), " {{%d ,%d },{%d ,%d }} %n", &rect.x, &rect.y, &rect.w, &rect.h,
                    &used) != 4) {
        return false;
    }
    // Only width and height must be positive. A negative x or y passes here and is caught by
    // `inside` in the asset check.
    return used == static_cast<int>(text.size()) && rect.w > 0 && rect.h > 0;
}

bool SheetReader::read(const std::filesystem::path& plist, Sheet& sheet, std::string& error) {
    sheet = Sheet{};
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(plist.c_str());
    if (!parsed) {
        error = plist.string() + ": not a readable XML file (" + parsed.description() + ")";
        return false;
    }
    pugi::xml_node root = doc.child("plist").child("dict");
    pugi::xml_node frames = valueOf(root, "frames");
    pugi::xml_node meta = valueOf(root, "metadata");
    if (!root || std::string(frames.name()) != "dict" || std::string(meta.name()) != "dict") {
        error = plist.string() + ": not a sprite-sheet property list (frames or metadata missing)";
        return false;
    }
    sheet.textureFileName = valueOf(meta, "textureFileName").child_value();
    double tw = 0, th = 0;
    if (sheet.textureFileName.empty() || !parsePair(valueOf(meta, "size").child_value(), tw, th)) {
        error = plist.string() + ": metadata lacks the texture file name or size";
        return false;
    }
    sheet.textureW = static_cast<int>(tw);
    sheet.textureH = static_cast<int>(th);
    // The first bad frame ends the read, leaving `sheet` partly filled, so it may be used only
    // when the result is true. `why` is still empty if `readFrame` was never called, which selects
    // the wording about the dictionary.
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        SheetFrame frame;
        std::string why;
        if (std::string(k.next_sibling().name()) != "dict" ||
            !readFrame(k.next_sibling(), frame, why)) {
            error = plist.string() + ": frame " + k.child_value() + " has " +
                    (why.empty() ? "no dictionary" : why);
            return false;
        }
        sheet.frames[k.child_value()] = frame;
    }
    return true;
}

}  // namespace assets
