#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace assets {

struct FrameRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// One frame of a sheet as the property list describes it.
struct SheetFrame {
    FrameRect frame;       // where the pixels are in the texture
    bool rotated = false;  // stored turned by 90 degrees clockwise
    double offsetX = 0, offsetY = 0;
    int sourceW = 0, sourceH = 0;
};

// A parsed sprite-sheet property list (frames with rectangles, rotation,
// offsets and source sizes; metadata naming the texture and its size).
struct Sheet {
    std::map<std::string, SheetFrame> frames;
    std::string textureFileName;
    int textureW = 0, textureH = 0;
};

// Reads the texture-packer style XML property lists the game loads.
class SheetReader {
public:
    // Returns false with a reason in `error` when the file is missing or malformed.
    static bool read(const std::filesystem::path& plist, Sheet& sheet, std::string& error);
    // Parses "{a,b}"; false when the text is not exactly two numbers in braces.
    static bool parsePair(const std::string& text, double& a, double& b);
    // Parses "{{x,y},{w,h}}".
    static bool parseRect(const std::string& text, FrameRect& rect);
};

}  // namespace assets
