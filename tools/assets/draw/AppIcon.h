#pragma once

#include <filesystem>

#include "core/Recipes.h"

namespace assets {

// The icon desktops show for the game: a fan of three cards on the felt, in
// the freedesktop icon theme's layout ("hicolor/48x48/apps/thirteen.png" ...
// and "hicolor/scalable/apps/thirteen.svg"), drawn anew at every size.
class AppIcon {
public:
    static constexpr const char* Name = "thirteen";
    static constexpr int Sizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

    // Writes every size and the scalable drawing below `themeFolder`.
    static void write(const Recipes& recipes, const std::filesystem::path& themeFolder);
};

}  // namespace assets
