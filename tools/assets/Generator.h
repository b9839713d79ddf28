#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "core/Picture.h"
#include "core/Recipes.h"

namespace assets {

// Builds the whole resource root from the recipes: the sprite sheets of both
// packages, backgrounds, fonts, particle files, sounds, the credits and the
// desktop icon.
class Generator {
public:
    Generator(std::filesystem::path resourceSource, std::filesystem::path resourceRoot);

    // Throws std::runtime_error with a message naming the failing recipe or file.
    void run(std::ostream& log);

    // Every picture that goes into the sprite sheets.
    static std::vector<Picture> pictures(const Recipes& recipes);

private:
    void writeSheets(const std::vector<Picture>& pictures, std::ostream& log) const;
    void writeBackgrounds() const;
    void writeFonts() const;
    void writeParticles() const;
    void writeSounds(std::ostream& log) const;
    void writeCredits() const;
    void writeIcons() const;

    std::filesystem::path source_;
    std::filesystem::path root_;
    Recipes recipes_;
};

}  // namespace assets
