#pragma once
// Open TrueType fonts by file and pixel size. Font names that are not files
// on the search paths (the editor's "Arial", say) fall back to DejaVu Sans,
// which covers Vietnamese; names that say bold get DejaVu Sans Condensed
// Bold. SDL_ttf shapes text with HarfBuzz, so combining marks stack right.
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace stage {

class FontCache {
public:
    static FontCache& getInstance();

    // Null only when no font at all can be opened.
    TTF_Font* getFont(const std::string& name, int pixelSize);
    std::string resolve(const std::string& name) const;
    // Reads a property list of font name → file in the same folder (the
    // generated "fonts/font-aliases.plist"); false when it is missing.
    bool addAliases(const std::string& plist);
    void clear();
    ~FontCache();

private:
    FontCache();

    bool ready_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, std::string> aliases_;
};

}  // namespace stage
