#pragma once

#include <filesystem>
#include <string>

namespace assets {

// One PNG that shows every frame of a package's sheets with its name under
// it, for reviewing the pictures by eye.
class ContactSheet {
public:
    // Reads the sheets of `folder` (below the resource root) and keeps the
    // frames whose names contain one of the comma-separated fragments of
    // `filter` (all when empty).
    static void write(const std::filesystem::path& resourceRoot,
                      const std::filesystem::path& output,
                      const std::string& folder = "Resources-main/iphonehd",
                      const std::string& filter = "");
    // Only the table preview: a 960 x 640 table laid out from the frames of `folder`.
    static void writeTable(const std::filesystem::path& resourceRoot,
                           const std::filesystem::path& output,
                           const std::string& folder = "Resources-main/iphonehd");
};

}  // namespace assets
