/*
 * Runs the resource checker over the built resource tree and over copies that are damaged in one
 * way each. The intact tree must give 0 and an empty error stream; a missing root or a damaged
 * copy must give 1 and a telling fragment in the error text. The damage table pairs a function
 * that spoils a copy with the fragment expected for it. The built tree itself is only read, since
 * the damage goes into the copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "check/AssetCheck.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = THIRTEEN_RESOURCE_ROOT;

TEST(AssetCheck, BuiltResourcesPass) {
    std::ostringstream out, err;
    EXPECT_EQ(assets::checkAssets(kRoot.string(), out, err), 0) << err.str();
    // A mere warning on the error stream would fail this too, even with a result of 0.
    EXPECT_EQ(err.str(), "");
    EXPECT_NE(out.str().find("all present and sound"), std::string::npos);
}

TEST(AssetCheck, MissingRootIsRefused) {
    std::ostringstream out, err;
    EXPECT_EQ(assets::checkAssets((kRoot / "no-such-folder").string(), out, err), 1);
    EXPECT_NE(err.str().find("no such resource folder"), std::string::npos);
}

// A copy of the built resources spoilt in one way, removed afterwards.
class SpoiltCopy {
public:
    explicit SpoiltCopy(const std::string& name)
        : dir_(fs::temp_directory_path() / ("thirteen-assets-" + name)) {
        // The folder name is fixed for each case, so what an interrupted run left behind is
        // cleared before the copy.
        fs::remove_all(dir_);
        fs::copy(kRoot, dir_, fs::copy_options::recursive);
    }
    ~SpoiltCopy() { fs::remove_all(dir_); }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

// Replaces the first occurrence only. A text that is not found fails the test, but the assertion
// returns from this function alone, so the caller still goes on to run the checker.
void replaceInFile(const fs::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file, std::ios::binary);
    std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = body.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    body.replace(at, from.size(), to);
    // The temporary stream truncates the file and closes it at the end of the statement, so the
    // checker sees the whole new text.
    std::ofstream(file, std::ios::binary) << body;
}

struct BadCase {
    const char* name;
    const char* why;       // what is wrong with the resources
    const char* expected;  // a fragment of the fault line
    std::function<void(const fs::path&)> spoil;
};

// Relative on purpose: it is joined to the root of the copy, not to the built tree.
const fs::path kHd = "Resources-main/iphonehd";

TEST(AssetCheck, FaultsAreReported) {
    const BadCase cases[] = {
        {"frame-outside", "a frame reaches past the texture's right edge",
         "lies outside its texture",
         [](const fs::path& d) {
             // The digits go in front of the first frame's own x, so an x of 2 becomes 40002.
             replaceInFile(d / kHd / "pack-0.plist", "<key>frame</key><string>{{",
                           "<key>frame</key><string>{{4000");
         }},
        {"broken-plist", "the sheet is not XML", "not a readable XML file",
         [](const fs::path& d) { std::ofstream(d / kHd / "pack-0.plist") << "<plist><dict>"; }},
        {"missing-frame", "an emotion the game shows was renamed", "frame sweat.png is missing",
         [](const fs::path& d) {
             // Matching the whole key element keeps the sheet well formed, and the frame is lost
             // by its name alone.
             replaceInFile(d / kHd / "pack-0.plist", "<key>sweat.png</key>",
                           "<key>sweaty.png</key>");
         }},
        {"size-mismatch", "the metadata claims another texture size",
         "metadata size does not match",
         [](const fs::path& d) {
             // A 1 is put before the width, so 64 would read as 164 while the texture stays as it
             // was.
             replaceInFile(d / kHd / "pack-0.plist", "<key>size</key><string>{",
                           "<key>size</key><string>{1");
         }},
        {"missing-texture", "the sheet's texture is gone", "is missing or not a PNG",
         [](const fs::path& d) { fs::remove(d / kHd / "pack-0.png"); }},
        {"bad-sound", "an effect holds text, not audio", "win.mp3: does not decode",
         [](const fs::path& d) {
             std::ofstream(d / "Resources-main/sound/win.mp3") << "not an mp3 at all";
         }},
        {"missing-background", "a table background was deleted", "background-2.jpg: missing",
         [](const fs::path& d) { fs::remove(d / kHd / "background-2.jpg"); }},
        {"bad-particles", "a particle file names a texture no sheet holds", "is not in the sheets",
         [](const fs::path& d) {
             replaceInFile(d / "Resources-main/particles/particle_flower.plist",
                           "particle-petal.png", "rose.png");
         }},
        {"bad-font-alias", "the font alias points at a missing file", "maps to missing",
         [](const fs::path& d) {
             fs::remove(d / "Resources-gen/fonts/thirteen-condensed-bold.ttf");
         }},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.why);
        SpoiltCopy copy(c.name);
        // The damage must be done before the check, and the copy is removed at the end of each
        // turn of the loop.
        c.spoil(copy.dir());
        std::ostringstream out, err;
        EXPECT_EQ(assets::checkAssets(copy.dir().string(), out, err), 1);
        EXPECT_NE(err.str().find(c.expected), std::string::npos) << err.str();
    }
}

}  // namespace
