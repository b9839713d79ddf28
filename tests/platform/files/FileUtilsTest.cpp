/*
 * Checks reading and writing of files and the lookup of resources by name, in a temporary folder
 * made afresh for each test. The static calls take full paths, while lookups go through the one
 * shared FileUtils and depend on its resource root, search paths and resolution directories. SetUp
 * points these at the folder and TearDown clears them, so no test sees the settings of another.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/files/FileUtils.h"
#include "tests/platform/files/TemporaryFolder.h"

namespace stage {
namespace {

namespace fs = std::filesystem;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files_.setResourceRoot(folder_.path());
        files_.setSearchPaths({});
        files_.setSearchResolutionsOrder({});
    }
    void TearDown() override {
        files_.setResourceRoot("");
        files_.setSearchPaths({});
        files_.setSearchResolutionsOrder({});
    }
    // Makes the parent folders first, because writeFile does not: it fails when the folder is
    // missing.
    void put(const std::string& relative, const std::string& text) {
        fs::create_directories(fs::path(folder_.file(relative)).parent_path());
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(FileUtils::writeFile(folder_.file(relative), text));
    }

    testing::TemporaryFolder folder_;
    FileUtils& files_ = FileUtils::getInstance();
};

TEST_F(FileUtilsTest, WriteThenReadGivesTheSameBytes) {
    // The length is given because a plain literal would end at the zero byte: 5 bytes for the line
    // and its newline, 1 zero, 6 letters and 1 last byte make 13.
    const std::string data("line\n\0binary\xff", 13);
    ASSERT_TRUE(FileUtils::writeFile(folder_.file("a.bin"), data));
    EXPECT_EQ(FileUtils::readFile(folder_.file("a.bin")), data);
    EXPECT_EQ(FileUtils::fileSize(folder_.file("a.bin")), 13u);
}

TEST_F(FileUtilsTest, WriteReplacesTheOldFileAndLeavesNoTemporaryBehind) {
    put("save.dx", "old");
    put("save.dx", "new");
    EXPECT_EQ(FileUtils::readFile(folder_.file("save.dx")), "new");
    // A single entry means that the second write replaced the first and left no helper file beside
    // it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1);
}

TEST_F(FileUtilsTest, FailedWriteKeepsTheOldFile) {
    put("save.dx", "old");
    // A folder where the file should be: the rename over it must fail.
    fs::create_directories(folder_.file("blocked"));
    EXPECT_FALSE(FileUtils::writeFile(folder_.file("blocked"), "new"));
    EXPECT_FALSE(FileUtils::writeFile(folder_.file("missing/save.dx"), "new"));
    EXPECT_EQ(FileUtils::readFile(folder_.file("save.dx")), "old");
    // The two entries are save.dx and the blocked folder; neither failed write left anything
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 2);
}

TEST_F(FileUtilsTest, MissingFilesReadAsNothing) {
    EXPECT_FALSE(FileUtils::readFile(folder_.file("none")));
    // A folder exists but has no contents to read, so it counts as missing here.
    EXPECT_FALSE(FileUtils::readFile(folder_.path()));
    EXPECT_FALSE(FileUtils::fileSize(folder_.file("none")));
    // The lookup by name answers with an empty string, so its caller cannot tell a missing file
    // from an empty one.
    EXPECT_EQ(files_.getStringFromFile("none"), "");
}

TEST_F(FileUtilsTest, SearchPathsAndResolutionDirectoriesAreTriedInOrder) {
    put("first/shared.txt", "first");
    put("second/shared.txt", "second");
    put("second/hd/shared.txt", "second-hd");
    put("second/only.txt", "only");
    put("root.txt", "root");
    files_.setSearchPaths({"first", "second"});
    files_.setSearchResolutionsOrder({"hd"});
    struct Case {
        const char* name;
        const char* text;
    };
    // The first search path wins even though the second has a more specific hd copy. A file
    // without an hd copy is taken from the search path itself, and one that is on neither path is
    // still found in the resource root.
    for (const Case& row : {Case{"shared.txt", "first"}, Case{"only.txt", "only"},
                            Case{"root.txt", "root"}, Case{"absent.txt", ""}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(files_.getStringFromFile(row.name), row.text);
    }
    files_.setSearchPaths({"second", "first"});
    // Within one search path the resolution directory comes before the plain folder, so the hd
    // copy hides second/shared.txt.
    EXPECT_EQ(files_.getStringFromFile("shared.txt"), "second-hd");
    EXPECT_EQ(files_.fullPathForFilename("shared.txt"), folder_.file("second/hd/shared.txt"));
}

TEST_F(FileUtilsTest, AbsolutePathsAndTheBareRoot) {
    put("root.txt", "root");
    EXPECT_EQ(files_.getStringFromFile("root.txt"), "root");
    EXPECT_EQ(files_.fullPathForFilename(folder_.file("root.txt")), folder_.file("root.txt"));
    // An absolute path comes back unchanged only if the file exists.
    EXPECT_EQ(files_.fullPathForFilename(folder_.file("absent.txt")), "");
    EXPECT_EQ(files_.fullPathForFilename(""), "");
    files_.addSearchPath(folder_.path());
    EXPECT_TRUE(files_.isFileExist("root.txt"));
}

TEST_F(FileUtilsTest, WritablePathFollowsTheEnvironment) {
    const char* saved = std::getenv(FileUtils::DataDirVariable);
    // Copied now, because setenv may invalidate the text that getenv returned. Afterwards the
    // pointer only tells whether the variable was set at all.
    const std::string previous = saved ? saved : "";
    const std::string dir = folder_.file("data/nested");
    ::setenv(FileUtils::DataDirVariable, dir.c_str(), 1);
    // Asking for the path also creates the folder, with its missing parents, and adds the closing
    // slash.
    EXPECT_EQ(files_.getWritablePath(), dir + "/");
    EXPECT_TRUE(fs::is_directory(dir));
    // A plain file in the way: there is no writable folder.
    put("plain", "x");
    ::setenv(FileUtils::DataDirVariable, folder_.file("plain").c_str(), 1);
    EXPECT_EQ(files_.getWritablePath(), "");
    // A variable that was not set must be removed again, since an empty value is not the same as
    // none.
    if (saved) {
        ::setenv(FileUtils::DataDirVariable, previous.c_str(), 1);
    } else {
        ::unsetenv(FileUtils::DataDirVariable);
    }
}

TEST_F(FileUtilsTest, ValueMapOfAResource) {
    put("table.plist", "<plist><dict><key>a</key><string>b</string></dict></plist>");
    put("list.plist", "<plist><array/></plist>");
    std::string error;
    EXPECT_EQ(files_.getValueMapFromFile("table.plist", &error).at("a").asString(), "b");
    EXPECT_EQ(error, "");
    struct Bad {
        const char* name;
        const char* why;
    };
    for (const Bad& row :
         {Bad{"absent.plist", "is on no search path"}, Bad{"list.plist", "not a dictionary"}}) {
        SCOPED_TRACE(row.name);
        // Both failures give the same empty map, so only the error text tells a missing file from
        // a list that should have been a dictionary.
        EXPECT_TRUE(files_.getValueMapFromFile(row.name, &error).empty());
        EXPECT_NE(error.find(row.why), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace stage
